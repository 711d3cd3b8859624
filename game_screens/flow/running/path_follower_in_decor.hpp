#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/path/end_of_path_instruction.hpp"
#include "platform/media/path/scene_path.hpp"
#include "platform/messaging/subscription.hpp"

namespace game_screens::flow {

// The decor scene's swimmer: moves and turns its parent along its path every frame at its own
// speed (world units a second).
class PathFollowerInDecor : public platform::Component {
 public:
  void OnEnable() override { distanceTravelled = 0; }
  void Start() override;
  void Update() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<PathFollowerInDecor>);

  platform::Ref<platform::media::ScenePath> pathCreator;
  platform::media::EndOfPathInstruction endOfPathInstruction =
      platform::media::EndOfPathInstruction::Loop;
  float speed = 5;
  float distanceTravelled = 0;

  platform::messaging::Subscription pathChanged_;
};
REFLECT(PathFollowerInDecor, pathCreator, endOfPathInstruction, speed, distanceTravelled);

}  // namespace game_screens::flow
