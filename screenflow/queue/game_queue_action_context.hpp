#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/type_name.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/queue/game_queue_action_services.hpp"
#include "screenflow/queue/show_popup_queue_action.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/screens/screen_helper.hpp"
#include "screenflow/views/i_screen_view.hpp"

namespace screenflow {

// What game code calls to queue a popup for a screen. Every form returns the action, queued.
class GameQueueActionContext {
 public:
  using Dependencies = platform::di::Deps<GameQueueActionServices, IScreenManager>;

  GameQueueActionContext(std::shared_ptr<GameQueueActionServices> services,
                         std::shared_ptr<IScreenManager> screenManager);

  // For the screen whose view type is TLocationView in the current scene.
  template <ScreenPresenterClass TPresenter, class TLocationView>
  requires std::is_base_of_v<IScreenView, TLocationView> std::shared_ptr<IGameQueueAction>
  AddScreenToQueueAction(std::string actionId = "") {
    return AddScreenToQueueAction<TPresenter>(std::move(actionId),
                                              ScreenHelper::GetScreenId<TLocationView>());
  }

  // An empty id is "ShowScreen_" + the presenter's class name; an empty location the id of the
  // current screen (std::logic_error when there is none).
  template <ScreenPresenterClass TPresenter>
  std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(std::string actionId = "",
                                                           std::string location = "") {
    auto action = std::make_shared<ShowPopupQueueAction<TPresenter>>(
        screenManager_, IdOr<TPresenter>(std::move(actionId)),
        GetCurrentLocation(std::move(location)));
    services_->Append(action);
    return action;
  }

  // A listed class known at run time (ScreenPresenterRegistry), opened without a model; the
  // default id names that class.
  std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(const PresenterClass& cls,
                                                           std::string actionId = "",
                                                           std::string location = "");

  // With a model, handed to the popup when it opens.
  template <ScreenPresenterClass TPresenter, class TModel>
  requires std::is_base_of_v<IModelScreenPresenter<TModel>, TPresenter>
      std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(std::shared_ptr<TModel> model,
                                                               std::string actionId = "",
                                                               std::string location = "") {
    auto action = std::make_shared<ShowPopupQueueAction<TPresenter, TModel>>(
        screenManager_, IdOr<TPresenter>(std::move(actionId)),
        GetCurrentLocation(std::move(location)));
    action->SetState(std::move(model));
    services_->Append(action);
    return action;
  }

 private:
  template <class TPresenter>
  static std::string IdOr(std::string actionId) {
    if (!actionId.empty()) return actionId;
    return "ShowScreen_" + std::string(platform::TypeName<TPresenter>());
  }
  std::string GetCurrentLocation(std::string location) const;

  std::shared_ptr<GameQueueActionServices> services_;
  std::shared_ptr<IScreenManager> screenManager_;
};

}  // namespace screenflow
