#include "game_screens/flow/cutscene/cutscene_director.hpp"

#include "framework/di/di_extensions.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "platform/core/frame_loop.hpp"

namespace game_screens::flow {
namespace {

void SetTimeScale(double scale) { platform::FrameLoop::Current().SetTimeScale(scale); }

}  // namespace

void CutsceneDirector::Init(std::shared_ptr<screenflow::IScreenManager> screenManager,
                            std::shared_ptr<transition::ITransitionManager> transitionManager,
                            std::shared_ptr<game::LevelResult> levelResult,
                            std::shared_ptr<flow::GameStateMachine> gameStateMachine) {
  this->screenManager = std::move(screenManager);
  this->transitionManager = std::move(transitionManager);
  this->levelResult = std::move(levelResult);
  this->gameStateMachine = std::move(gameStateMachine);
}

void CutsceneDirector::Awake() {
  if (!gameStateMachine) {
    if (auto container = framework::DIExtensions::GetCurrentContainer()) {
      container->InjectGameObject(GetGameObject());
    }
  }
  director_ = GetComponent<platform::media::Director>();
  if (!director_) return;
  director_->SetUpdateMode(platform::media::DirectorUpdateMode::GameTime);
  ConfigureSequence(*director_);
  // The base's note of the stop comes before the subclass's reaction. Only a sequence that ran
  // to its end moves the game on: one stopped on purpose (the level removed, another sequence
  // played) does not.
  stopped_ = director_->SubscribeStopped([this](platform::media::Director&) {
    // A sequence whose object is being switched off (its context hidden) stopped on purpose too.
    const bool requested = stopping_ || !GetGameObject().ActiveInHierarchy();
    SetTimeScale(ScaleNormalTime);
    OnStop();
    if (!requested) TransitionNextState();
  });
}

void CutsceneDirector::OnDisable() {
  SetTimeScale(ScaleNormalTime);
  OnStop();
}

void CutsceneDirector::OnDestroy() {
  stopped_ = {};
  SetTimeScale(ScaleNormalTime);
  isPlaying_ = false;
}

void CutsceneDirector::Play() {
  SetTimeScale(ScaleNormalTime);
  OnPlay();
}

void CutsceneDirector::Stop() {
  SetTimeScale(ScaleNormalTime);
  OnStop();
}

void CutsceneDirector::Skip() { SetTimeScale(ScaleSkipTime); }
void CutsceneDirector::EndSkip() { SetTimeScale(ScaleNormalTime); }
void CutsceneDirector::SetScaleTime(double value) { SetTimeScale(value); }

void CutsceneDirector::OnPlay() {
  isPlaying_ = true;
  if (director_) director_->Play();
}

void CutsceneDirector::OnStop() {
  isPlaying_ = false;
  if (!director_ || stopping_) return;
  stopping_ = true;
  director_->Stop();
  stopping_ = false;
}

}  // namespace game_screens::flow
