#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/path/end_of_path_instruction.hpp"
#include "platform/media/path/scene_path.hpp"
#include "platform/messaging/subscription.hpp"

namespace game_screens::flow {

class RunningBrambletMapManager;

// Moves its parent object along the track's path at the run's speed (80 world units a second per
// unit of speed), turning it with the path only while the pet runs. The distance starts at 0
// each time the follower is enabled and follows the path when it changes.
class PathFollower : public platform::Component {
 public:
  static constexpr float SpeedScale = 80;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  float DistanceTravelled() const noexcept { return distanceTravelled; }

 private:
  void OnPathChanged();

  friend constexpr auto PlatformReflectFields(platform::ReflectTag<PathFollower>);

  platform::Ref<platform::media::ScenePath> pathCreator;
  platform::media::EndOfPathInstruction endOfPathInstruction =
      platform::media::EndOfPathInstruction::Stop;
  float speed = 0;
  float distanceTravelled = 0;

  std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager;
  platform::messaging::Subscription pathChanged_;
};
REFLECT(PathFollower, pathCreator, endOfPathInstruction, speed, distanceTravelled);

}  // namespace game_screens::flow
