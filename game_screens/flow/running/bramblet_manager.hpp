#pragma once

#include <cstdint>
#include <memory>

#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/running/bramblet_view.hpp"
#include "platform/core/math.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// Prepares the pet and the cameras for a run and drives the pet's swim. Holds the pet view a run
// hands over, for the life of the main scene.
class BrambletManager {
 public:
  using Dependencies = platform::di::Deps<game::GameDataStateController>;

  // Euler degrees of the pet while it waits, and on the first game's camera.
  static constexpr platform::Vector3 WaitRotate{4.047f, 189.508f, 0.317f};
  static constexpr platform::Vector3 InFirstGame{4.047f, -344.174f, 0.317f};

  explicit BrambletManager(std::shared_ptr<game::GameDataStateController> gameDataStateController);

  void SetBrambletView(BrambletView* view) { brambletView_ = view; }
  BrambletView* GetBrambletView() const { return brambletView_.Get(); }
  // Completes on the first frame at which a pet view is set (at once when it is).
  platform::Task<> ValidateBrambletViewTask();
  platform::Task<> PrepareViewBeforeRunning();
  // Once a pet view is set, its swim stops; the caller does not wait.
  void StopRunning();
  // The pet's "SwimSpeed"; -1 stops the swim.
  void DoRunningAnim(float speed);

 private:
  platform::Task<> StopRunningAsync();

  std::shared_ptr<game::GameDataStateController> gameDataStateController_;
  platform::Ref<BrambletView> brambletView_;
  std::int32_t SwimSpeedHash = platform::media::Animator::StringToHash("SwimSpeed");
};

}  // namespace game_screens::flow
