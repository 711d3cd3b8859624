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

namespace detail {

// Opens a popup (Open) and completes once it is no longer open (closed, or hidden by a screen),
// tested once a frame. An open that fails is written to the console and completes the action,
// so the location's next action can run.
class PopupQueueAction : public BaseQueueAction {
 public:
  using BaseQueueAction::BaseQueueAction;

 protected:
  void Action() override {
    BaseQueueAction::Action();
    Run().Forget();
  }
  virtual platform::Task<std::shared_ptr<IScreenPresenter>> Open() = 0;

 private:
  platform::Task<> Run() {
    const auto self = shared_from_this();
    try {
      std::shared_ptr<IScreenPresenter> presenter = co_await Open();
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
};

}  // namespace detail

// Queues a popup of TPresenter; ShowPopupQueueAction<TPresenter, TModel> opens it with the
// model in `state`.
template <ScreenPresenterClass TPresenter, class TModel = void>
class ShowPopupQueueAction final : public detail::PopupQueueAction {
 public:
  ShowPopupQueueAction(std::shared_ptr<IScreenManager> screenManager, std::string actionId,
                       std::string location)
      : PopupQueueAction(std::move(actionId), std::move(location)),
        screenManager_(std::move(screenManager)) {}

 protected:
  platform::Task<std::shared_ptr<IScreenPresenter>> Open() override {
    // Each opening is named before it is awaited (GCC 12 mis-destroys temporaries of a
    // co_await expression).
    if constexpr (std::is_void_v<TModel>) {
      auto open = screenManager_->template OpenScreen<TPresenter>();
      co_return co_await open;
    } else {
      const auto* held = std::any_cast<std::shared_ptr<TModel>>(&state());
      std::shared_ptr<TModel> model = held ? *held : nullptr;
      auto open = screenManager_->template OpenScreen<TPresenter, TModel>(std::move(model));
      co_return co_await open;
    }
  }

 private:
  std::shared_ptr<IScreenManager> screenManager_;
};

// Queues a popup of a class known at run time (a listed class), opened without a model.
class ShowListedPopupQueueAction final : public detail::PopupQueueAction {
 public:
  ShowListedPopupQueueAction(std::shared_ptr<IScreenManager> screenManager,
                             const PresenterClass& cls, std::string actionId, std::string location)
      : PopupQueueAction(std::move(actionId), std::move(location)),
        screenManager_(std::move(screenManager)),
        class_(cls) {}

 protected:
  platform::Task<std::shared_ptr<IScreenPresenter>> Open() override {
    return screenManager_->OpenScreen(class_);
  }

 private:
  std::shared_ptr<IScreenManager> screenManager_;
  const PresenterClass& class_;
};

}  // namespace screenflow
