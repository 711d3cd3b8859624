/*
 * Runs the swim from its preparation to the finish. Preparing places the level's checkpoints and
 * the bonus label; starting subscribes a per-frame update that changes the speed by whether a
 * touch is held, drives the swim animations, then tests the checkpoints and lastly the end. The
 * track is not moved here: PathFollower reads the current speed. A reached checkpoint halts the
 * update until StartRunning is called again, while the end stops the run, turns to the orbit
 * camera and fires the change of state. IsActive_ gates the touches and the update alike.
 */
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/signals/change_game_state_signal.hpp"
#include "game_screens/flow/states/end_running_state.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/observable_timers.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::flow {

RunningBrambletMapManager::RunningBrambletMapManager(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<game::BrambletAgeConverter> brambletAgeConverter,
    std::shared_ptr<BrambletManager> brambletManager, std::shared_ptr<RunningView> runningView,
    std::shared_ptr<game::LevelHelper> levelHelper, std::shared_ptr<game::VFXManager> vfxManager,
    std::shared_ptr<game::LevelDataBlueprint> levelDataBlueprint,
    std::shared_ptr<game::MiscParamBlueprint> miscParamBlueprint,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<framework::IDependencyContainer> container,
    std::shared_ptr<platform::IRandom> random)
    : signalBus_(std::move(signalBus)),
      brambletAgeConverter_(std::move(brambletAgeConverter)),
      brambletManager_(std::move(brambletManager)),
      runningView_(std::move(runningView)),
      levelHelper_(std::move(levelHelper)),
      vfxManager_(std::move(vfxManager)),
      levelDataBlueprint_(std::move(levelDataBlueprint)),
      miscParamBlueprint_(std::move(miscParamBlueprint)),
      gameAssets_(std::move(gameAssets)),
      container_(std::move(container)),
      random_(std::move(random)) {}

void RunningBrambletMapManager::Initialize() {
  signalBus_->Subscribe<game::PlayerStartTouchSignal>(
      this, &RunningBrambletMapManager::OnPlayerStartTouchHandler);
  signalBus_->Subscribe<game::PlayerEndTouchSignal>(
      this, &RunningBrambletMapManager::OnPlayerEndTouchHandler);
}

void RunningBrambletMapManager::Dispose() {
  // The track goes with the scene: nothing of a run may touch it afterwards.
  IsActive_ = false;
  runningUpdate.reset();
  // Cancelling breaks off the delays in EndRunning, so no change of state is fired once the scene
  // has gone.
  lifetime_.Cancel();
}

void RunningBrambletMapManager::InitBrambletView() {
  // The view is set first because the preparation on the next line waits for one.
  brambletManager_->SetBrambletView(runningView_->brambletView.Get());
  brambletManager_->PrepareViewBeforeRunning().Forget();
  if (runningView_->dadView) runningView_->dadView->PrepareViewBeforeRunning();
}

platform::Task<> RunningBrambletMapManager::PrepareViewForRunning() {
  IsEndRunning_ = false;
  // PathFollower reads this speed every frame, so zero keeps the track still while the checkpoints
  // load.
  CurrentSpeed_.SetValue(0);
  if (runningView_->dadView) runningView_->dadView->PrepareViewBeforeRunning();
  std::vector<platform::Task<>> preparations;
  preparations.push_back(InitRunningEventItem());
  preparations.push_back(brambletManager_->PrepareViewBeforeRunning());
  preparations.push_back(SpawnBonusMonthVfx());
  co_await platform::WhenAll(std::move(preparations));
}

platform::Task<> RunningBrambletMapManager::InitRunningEventItem() {
  // A checkpoint the last run never reached would otherwise stay on the track for good.
  CleanUpAllRunningEvent();
  const auto& slots = runningView_->ListPosReward;
  // The rows are copied out before the first await, so a suspended load does not depend on the
  // level table.
  std::vector<game::RunningEventData> events;
  for (const auto& [id, data] :
       levelDataBlueprint_->GetRunningDataEvent(levelHelper_->CurrentLevel(), false)) {
    events.push_back(data);
  }
  // Without slots there is no valid index to draw, so this is refused before anything loads. A
  // level without events needs no slot.
  if (!events.empty() && slots.empty()) {
    throw std::logic_error("The running track has no checkpoint slot (ListPosReward is empty)");
  }
  // The local pointer keeps the asset service alive across the awaits.
  const std::shared_ptr<framework::IGameAssets> assets = gameAssets_;
  for (const game::RunningEventData& data : events) {
    const std::string& key = data.Record.RunningEventPrefab;
    const platform::storage::AssetHandle handle =
        co_await assets->LoadAssetAsync<platform::Prefab>(key, true, "");
    if (!handle.Succeeded()) {
      throw std::runtime_error(std::string("The checkpoint ")
                                   .append(key)
                                   .append(" did not load: ")
                                   .append(handle.Error()));
    }
    platform::GameObject& checkpoint =
        container_->InstantiatePrefab(handle.Result<platform::Prefab>()->Root());
    // Each checkpoint draws its slot independently, so two may share one; with 3 slots the index
    // must be 0, 1 or 2.
    const auto& slot =
        slots[static_cast<std::size_t>(random_->Range(0, static_cast<int>(slots.size())))];
    // The parent is set before the position, so the slot's world position is the one that holds,
    // whatever the parent's own placement.
    checkpoint.GetTransform().SetParent(&runningView_->GetTransform(), false);
    if (slot) checkpoint.GetTransform().SetPosition(slot->GetTransform().Position());
    auto* view = checkpoint.GetComponent<BaseRunningEventView>();
    if (view == nullptr) {
      // The object is not in the list yet, so CleanUpAllRunningEvent would not find it; it has to
      // be destroyed here.
      platform::Destroy(&checkpoint);
      throw std::runtime_error(
          std::string("The checkpoint ").append(key).append(" has no running event view"));
    }
    view->SetData(data);
    listRunningEventView.emplace_back(view);
  }
}

platform::Task<> RunningBrambletMapManager::SpawnBonusMonthVfx() {
  platform::GameObject* endPoint = runningView_->endPoint.Get();
  platform::media::ParticleSystem* glow =
      vfxManager_->SpawnVFX("Glow", platform::Vector3::Zero(), std::nullopt, std::nullopt,
                            endPoint == nullptr ? nullptr : &endPoint->GetTransform(), false);
  if (glow == nullptr) co_return;
  platform::Transform& label = glow->GetTransform();
  label.SetLocalPosition(platform::Vector3::Zero());
  if (endPoint != nullptr) label.SetRotation(endPoint->GetTransform().Rotation());
  const int bonusMonth = levelDataBlueprint_->GetDataById(levelHelper_->CurrentLevel()).BonusMonth;
  // Inactive children are searched too, so a label that is not showing yet still gets its text.
  if (auto* text = glow->GetComponentInChildren<platform::ui::Text>(/*includeInactive=*/true)) {
    std::string caption = "+";
    caption.append(brambletAgeConverter_->FormatAge(bonusMonth));
    text->SetText(std::move(caption));
  }
  co_return;
}

void RunningBrambletMapManager::StartRunning() {
  IsActive_ = true;
  // The hold is cleared, so a finger kept down through a popup has no effect until the next start
  // signal.
  isTouchHold = false;
  StartRunningUpdate();
  if (runningView_->endPoint) runningView_->endPoint->SetActive(true);
  if (auto* rig = runningView_->FreeLook.Get()) {
    // The orbit camera goes back to its starting angle and stays off until LookAroundBram switches
    // it on at the end.
    rig->XAxis().Value = CameraStartAxis;
    rig->GetGameObject().SetActive(false);
  }
}

void RunningBrambletMapManager::StartRunningUpdate() {
  // A second start (two popups closing) replaces the update instead of running two.
  runningUpdate.reset();
  runningUpdate = platform::EveryUpdate()
                      .Where([this](const std::int64_t&) { return IsActive_; })
                      .Subscribe([this](const std::int64_t&) { OnRunningUpdate(); });
}

void RunningBrambletMapManager::OnPlayerStartTouchHandler(const game::PlayerStartTouchSignal&) {
  // Touches outside an active run are ignored, so a tap on a popup can't set the pet moving.
  if (!IsActive_) return;
  isTouchHold = true;
  CurrentSpeed_.SetValue(StartTouchSpeed);
}

void RunningBrambletMapManager::OnPlayerEndTouchHandler(const game::PlayerEndTouchSignal&) {
  if (!IsActive_) return;
  // Only the flag changes here; the speed then falls step by step in the update.
  isTouchHold = false;
}

void RunningBrambletMapManager::OnRunningUpdate() {
  IsRunning_ = true;
  if (isTouchHold) {
    IncreaseSpeed();
  } else {
    DecreaseSpeed();
  }
  SetPositionWithProgress();
  // A checkpoint just reached opens its popup first; the end is tested once the run goes on.
  if (CheckTriggerRunningEvent()) return;
  const platform::GameObject* holder = runningView_->brambletHolder.Get();
  const platform::GameObject* endPoint = runningView_->endPoint.Get();
  if (holder == nullptr || endPoint == nullptr) return;
  // The difference is signed and the pet comes from the larger z, so a long frame that carries it
  // past the end point only makes the value smaller and can't miss the end.
  if (holder->GetTransform().Position().z - endPoint->GetTransform().Position().z > EndDistance) {
    return;
  }
  IsEndRunning_ = true;
  // Stopping comes first: it drops the update, so no later frame can begin a second ending.
  StopRunning();
  runningView_->endPoint->SetActive(false);
  EndRunning().Forget();
}

void RunningBrambletMapManager::IncreaseSpeed() {
  const float speed = CurrentSpeed_.Value();
  const float maxSpeed = miscParamBlueprint_->MaxSpeed;
  // One step is added per update while the speed is below the cap. With a cap of 1 and a step of
  // 0.25, 0.5 becomes 0.75, then 1, and stays there.
  CurrentSpeed_.SetValue(speed < maxSpeed ? speed + miscParamBlueprint_->ChangeValueSpeed
                                          : maxSpeed);
}

void RunningBrambletMapManager::DecreaseSpeed() {
  const float speed = CurrentSpeed_.Value();
  // Without a touch each update takes off one step while the speed is above MinSpeed; otherwise
  // the speed is set to exactly MinSpeed.
  CurrentSpeed_.SetValue(speed > MinSpeed ? speed - DecreaseStep : MinSpeed);
}

void RunningBrambletMapManager::SetPositionWithProgress() { SetSwimSpeed(CurrentSpeed_.Value()); }

void RunningBrambletMapManager::SetSwimSpeed(float speed) {
  brambletManager_->DoRunningAnim(speed);
  if (runningView_->dadView) runningView_->dadView->DoRunningAnim(speed);
}

bool RunningBrambletMapManager::CheckTriggerRunningEvent() {
  const platform::GameObject* holder = runningView_->brambletHolder.Get();
  if (holder == nullptr) return false;
  const platform::Vector3 pet = holder->GetTransform().Position();
  for (const platform::Ref<BaseRunningEventView>& checkpoint : listRunningEventView) {
    BaseRunningEventView* view = checkpoint.Get();
    // Destroyed and already executed checkpoints are passed over, so a handled one does not stop
    // the pet again when the run resumes.
    if (view == nullptr || view->Data().IsExecute) continue;
    if (platform::Distance(pet, view->GetTransform().Position()) >= TriggerDistance) return false;
    // The update is dropped and the speed zeroed before Execute, so the pet already stands still
    // when the checkpoint acts.
    PauseRunning();
    PrepareToEnterRunningEvent();
    view->Execute();
    // The mark goes on the view's own copy of the data, so the level table keeps its value.
    view->Data().IsExecute = true;
    // One popup per stop: a second checkpoint on the same slot would open a popup over it.
    return true;
  }
  return false;
}

void RunningBrambletMapManager::PauseRunning() {
  // IsRunning_ is left as it is, unlike in StopRunning: the run is interrupted, not over.
  IsActive_ = false;
  runningUpdate.reset();
}

void RunningBrambletMapManager::PrepareToEnterRunningEvent() {
  isTouchHold = false;
  IsActive_ = false;
  CurrentSpeed_.SetValue(0);
  // Speed 0 halts the track, but the animators need -1 to stop the swim.
  SetSwimSpeed(-1);
}

void RunningBrambletMapManager::StopRunning() {
  CurrentSpeed_.SetValue(0);
  IsActive_ = false;
  IsRunning_ = false;
  runningUpdate.reset();
  if (runningView_->dadView) runningView_->dadView->EndRunning();
  brambletManager_->StopRunning();
}

platform::Task<> RunningBrambletMapManager::EndRunning() {
  const platform::CancellationToken token = lifetime_.Token();
  try {
    co_await LookAroundBram(token);
    // This wait follows the 0.1 seconds in LookAroundBram, so the state changes about 2.6 seconds
    // after the end, or 2.5 without an orbit camera.
    co_await platform::Delay(2.5, platform::DelayType::DeltaTime, token);
  } catch (const platform::OperationCanceledException&) {
    co_return;  // the scene went first
  }
  signalBus_->Fire(game::ChangeGameStateSignal{platform::di::KeyOf<EndRunningState>()});
}

platform::Task<> RunningBrambletMapManager::LookAroundBram(platform::CancellationToken token) {
  platform::media::OrbitCameraRig* rig = runningView_->FreeLook.Get();
  if (rig == nullptr) co_return;
  rig->GetGameObject().SetActive(true);
  co_await platform::Delay(0.1, platform::DelayType::DeltaTime, token);
  // The camera may be destroyed during the delay, so the reference is tested again before the raw
  // pointer is used.
  if (!runningView_->FreeLook) co_return;
  rig->XAxis().InputAxisValue = CameraCircleInput;
  rig->XAxis().InputAxisName.clear();
}

void RunningBrambletMapManager::CleanUpAllRunningEvent() {
  for (const platform::Ref<BaseRunningEventView>& checkpoint : listRunningEventView) {
    // Views that are already destroyed read as null and are skipped; the list is then emptied for
    // the next run.
    if (BaseRunningEventView* view = checkpoint.Get()) view->Dispose();
  }
  listRunningEventView.clear();
}

}  // namespace game_screens::flow
