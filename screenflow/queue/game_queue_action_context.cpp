/*
 * Builds a popup action for a class known at run time and hands it to the queue, after settling
 * its id and the screen it waits for.
 */
#include "screenflow/queue/game_queue_action_context.hpp"

#include <stdexcept>
#include <utility>

namespace screenflow {

GameQueueActionContext::GameQueueActionContext(std::shared_ptr<GameQueueActionServices> services,
                                               std::shared_ptr<IScreenManager> screenManager)
    : services_(std::move(services)), screenManager_(std::move(screenManager)) {}

std::shared_ptr<IGameQueueAction> GameQueueActionContext::AddScreenToQueueAction(
    const PresenterClass& cls, std::string actionId, std::string location) {
  if (actionId.empty()) actionId = std::string("ShowScreen_").append(cls.name);
  auto action = std::make_shared<ShowListedPopupQueueAction>(
      screenManager_, cls, std::move(actionId), GetCurrentLocation(std::move(location)));
  // The result is not needed: on false the new action has taken the place of a waiting one with
  // its id.
  services_->Append(action);
  return action;
}

std::string GameQueueActionContext::GetCurrentLocation(std::string location) const {
  if (!location.empty()) return location;
  // Read at queuing time, so a later screen change does not move the action. The current presenter
  // may itself be a popup.
  const auto& current = screenManager_->CurrentActiveScreen().Value();
  if (!current) throw std::logic_error("A queued popup needs a location, and no screen is shown");
  return current->ScreenId();
}

}  // namespace screenflow
