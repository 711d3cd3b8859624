#pragma once

#include <cstdint>
#include <memory>

#include "game/data/bramblet_data_state_controller.hpp"
#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/animation/animator.hpp"

namespace game_screens::flow {

// The pet's parent on the running track: the figure of the adopted family shows, it swims with
// the pet and turns to wait before a run.
class CharacterView : public platform::Component {
 public:
  static constexpr platform::Vector3 WaitRotate{0, 0, 0};
  static constexpr double RotateDuration = 0.1;

  void Awake() override;
  void OnEnable() override;

  // Family 1 shows the first figure, family 2 the second, any other index neither.
  void SetActiveCharacter(int familyIndex);
  void DoRunningAnim(float speed);
  void EndRunning();
  void PrepareViewBeforeRunning();

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<CharacterView>);

  platform::Ref<platform::GameObject> character1;
  platform::Ref<platform::GameObject> character2;

  std::int32_t SwimSpeedHash = platform::media::Animator::StringToHash("SwimSpeed");
  std::shared_ptr<game::BrambletDataStateController> brambletDataStateController;
};
REFLECT(CharacterView, character1, character2);

}  // namespace game_screens::flow
