#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/assets/i_game_assets.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/blueprints/level_data_blueprint.hpp"
#include "game/blueprints/misc_param_blueprint.hpp"
#include "game/level/level_helper.hpp"
#include "game/signals/player_end_touch_signal.hpp"
#include "game/signals/player_start_touch_signal.hpp"
#include "game/utilities/bramblet_age_converter.hpp"
#include "game/vfx/vfx_manager.hpp"
#include "game_screens/flow/running/base_running_event_view.hpp"
#include "game_screens/flow/running/bramblet_manager.hpp"
#include "game_screens/flow/running/running_view.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/random.hpp"
#include "platform/core/reactive_property.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

// The running event's logic: the pet swims along the track while the run is active, faster
// while the screen is held; reaching a checkpoint pauses the run and opens the checkpoint;
// reaching the end stops the run, circles the camera round the pet and, 2.6 s later, asks the
// game for EndRunningState. Main thread only.
class RunningBrambletMapManager : public framework::IInitializable, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<framework::SignalBus, game::BrambletAgeConverter, BrambletManager,
                         RunningView, game::LevelHelper, game::VFXManager, game::LevelDataBlueprint,
                         game::MiscParamBlueprint, framework::IGameAssets,
                         framework::IDependencyContainer, platform::IRandom>;
  using Interfaces = platform::di::Types<framework::IInitializable, platform::IDisposable>;

  // Speeds per frame: where a touch starts the pet, the floor while it coasts and the coasting
  // loss per frame.
  static constexpr float StartTouchSpeed = 0.07f;
  static constexpr float MinSpeed = 0.05f;
  static constexpr float DecreaseStep = 0.001f;
  // A checkpoint fires nearer than this (world units, straight line).
  static constexpr float TriggerDistance = 0.9f;
  // The run ends when the pet is this far past the end point's z, or nearer.
  static constexpr float EndDistance = 2.1f;
  static constexpr float CameraStartAxis = 155;
  static constexpr float CameraCircleInput = 0.2f;

  RunningBrambletMapManager(std::shared_ptr<framework::SignalBus> signalBus,
                            std::shared_ptr<game::BrambletAgeConverter> brambletAgeConverter,
                            std::shared_ptr<BrambletManager> brambletManager,
                            std::shared_ptr<RunningView> runningView,
                            std::shared_ptr<game::LevelHelper> levelHelper,
                            std::shared_ptr<game::VFXManager> vfxManager,
                            std::shared_ptr<game::LevelDataBlueprint> levelDataBlueprint,
                            std::shared_ptr<game::MiscParamBlueprint> miscParamBlueprint,
                            std::shared_ptr<framework::IGameAssets> gameAssets,
                            std::shared_ptr<framework::IDependencyContainer> container,
                            std::shared_ptr<platform::IRandom> random);

  void Initialize() override;
  // Ends the run's update and the waits of a run still ending, with the scene.
  void Dispose() override;

  // Hands the track's pet to the pet manager and turns the pet and its parent to wait.
  void InitBrambletView();
  // A new run: the checkpoints of the current level placed on the track, the cameras and the
  // pet readied and the bonus-month label shown at the end point. Fails when a checkpoint does
  // not load or place.
  platform::Task<> PrepareViewForRunning();
  // Starts or resumes the run (the pet stays where it is).
  void StartRunning();
  void StopRunning();
  // Removes every checkpoint of the run from the track.
  void CleanUpAllRunningEvent();

  platform::ReactiveProperty<float>& CurrentSpeed() { return CurrentSpeed_; }
  bool IsActive() const noexcept { return IsActive_; }
  bool IsRunning() const noexcept { return IsRunning_; }
  bool IsEndRunning() const noexcept { return IsEndRunning_; }
  const std::vector<platform::Ref<BaseRunningEventView>>& RunningEvents() const noexcept {
    return listRunningEventView;
  }

 private:
  void OnPlayerStartTouchHandler(const game::PlayerStartTouchSignal& signal);
  void OnPlayerEndTouchHandler(const game::PlayerEndTouchSignal& signal);
  platform::Task<> InitRunningEventItem();
  platform::Task<> SpawnBonusMonthVfx();
  void StartRunningUpdate();
  void OnRunningUpdate();
  void IncreaseSpeed();
  void DecreaseSpeed();
  void SetPositionWithProgress();
  // True when a checkpoint fired this frame.
  bool CheckTriggerRunningEvent();
  void PauseRunning();
  void PrepareToEnterRunningEvent();
  platform::Task<> EndRunning();
  platform::Task<> LookAroundBram(platform::CancellationToken token);
  void SetSwimSpeed(float speed);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<game::BrambletAgeConverter> brambletAgeConverter_;
  std::shared_ptr<BrambletManager> brambletManager_;
  std::shared_ptr<RunningView> runningView_;
  std::shared_ptr<game::LevelHelper> levelHelper_;
  std::shared_ptr<game::VFXManager> vfxManager_;
  std::shared_ptr<game::LevelDataBlueprint> levelDataBlueprint_;
  std::shared_ptr<game::MiscParamBlueprint> miscParamBlueprint_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<framework::IDependencyContainer> container_;
  std::shared_ptr<platform::IRandom> random_;

  platform::ReactiveProperty<float> CurrentSpeed_{0.0f};
  bool IsActive_ = false;
  bool isTouchHold = false;
  bool IsRunning_ = false;
  bool IsEndRunning_ = false;
  std::vector<platform::Ref<BaseRunningEventView>> listRunningEventView;
  std::optional<platform::Disposable> runningUpdate;
  platform::CancellationTokenSource lifetime_;
  std::int32_t SwimSpeedHash = platform::media::Animator::StringToHash("SwimSpeed");
};

}  // namespace game_screens::flow
