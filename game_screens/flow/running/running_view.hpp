#pragma once

#include <vector>

#include "game_screens/flow/running/bramblet_view.hpp"
#include "game_screens/flow/running/character_view.hpp"
#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/camera/orbit_camera_rig.hpp"

namespace game_screens::flow {

// The running track's objects in the main scene: the checkpoint slots, the end point, the
// holders of the pet and its parent with their views, and the cameras. The orbiting camera is
// off whenever the track is enabled.
class RunningView : public platform::Component {
 public:
  // Where the first-game camera stands (local position, Euler degrees).
  static constexpr platform::Vector3 camInitPosition{3.8f, 1.37f, 34.7f};
  static constexpr platform::Vector3 camInitRotation{21.103f, 195.836f, 0};

  void OnEnable() override;

  std::vector<platform::Ref<platform::GameObject>> ListPosReward;
  platform::Ref<platform::GameObject> endPoint;
  platform::Ref<platform::GameObject> brambletHolder;
  platform::Ref<platform::GameObject> dadHolder;
  platform::Ref<BrambletView> brambletView;
  platform::Ref<CharacterView> dadView;
  platform::Ref<platform::media::OrbitCameraRig> FreeLook;
  platform::Ref<platform::GameObject> CamInFirstGame;
  platform::Ref<platform::GameObject> CamInGame;
};
REFLECT(RunningView, ListPosReward, endPoint, brambletHolder, dadHolder, brambletView, dadView,
        FreeLook, CamInFirstGame, CamInGame);

}  // namespace game_screens::flow
