#pragma once

#include <any>
#include <exception>
#include <memory>
#include <string>

#include "platform/core/awaitables.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/console.hpp"
#include "platform/core/task.hpp"
#include "screenflow/queue/base_queue_action.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace screenflow {

// Opens a popup and completes once it is no longer open (closed, or hidden by a screen), tested
// once a frame. ShowPopupQueueAction<TPresenter, TModel> opens it with the model in `state`. An
// open that fails is written to the console and completes the action, so the location's next
// action can run.
template <ScreenPresenterClass TPresenter, class TModel = void>
class ShowPopupQueueAction final : public BaseQueueAction {
 public:
  ShowPopupQueueAction(std::shared_ptr<IScreenManager> screenManager, std::string actionId,
                       std::string location)
      : BaseQueueAction(std::move(actionId), std::move(location)),
        screenManager_(std::move(screenManager)) {}

 protected:
  void Action() override {
    BaseQueueAction::Action();
    Run().Forget();
  }

 private:
  platform::Task<std::shared_ptr<TPresenter>> Open() {
    if constexpr (std::is_void_v<TModel>) {
      return screenManager_->template OpenScreen<TPresenter>();
    } else {
      const auto* model = std::any_cast<std::shared_ptr<TModel>>(&state());
      return screenManager_->template OpenScreen<TPresenter, TModel>(model ? *model : nullptr);
    }
  }

  platform::Task<> Run() {
    const auto self = shared_from_this();
    try {
      std::shared_ptr<TPresenter> presenter = co_await Open();
      if (presenter) {
        co_await platform::WaitUntil(
            [&presenter] { return presenter->ScreenStatus() != ScreenStatus::Opened; });
      }
    } catch (const platform::OperationCanceledException&) {
      throw;  // the loop is shutting down
    } catch (const std::exception& error) {
      platform::Console::LogException(error);
    }
    Complete();
  }

  std::shared_ptr<IScreenManager> screenManager_;
};

}  // namespace screenflow
