/*
 * Removing a checkpoint destroys its whole game object, this component included.
 */
#include "game_screens/flow/running/base_running_event_view.hpp"

#include "platform/engine/engine.hpp"

namespace game_screens::flow {

void BaseRunningEventView::Dispose() { platform::Destroy(&GetGameObject()); }

}  // namespace game_screens::flow
