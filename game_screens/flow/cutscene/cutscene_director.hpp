#pragma once

#include <memory>

#include "framework/di/inject_attribute.hpp"
#include "game/data/level_result.hpp"
#include "game_screens/flow/cutscene/i_cutscene.hpp"
#include "game_screens/transition/i_transition_manager.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/messaging/subscription.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

class GameStateMachine;

// Wraps the sequencer on its object for one sequence on game time and reacts when it stops. The
// global time scale goes back to 1 whenever the sequence plays, stops, or its object is disabled
// or destroyed.
class CutsceneDirector : public platform::Component,
                         public ICutscene,
                         public framework::InjectAttribute<CutsceneDirector> {
 public:
  static constexpr double ScaleSkipTime = 2.0;
  static constexpr double ScaleNormalTime = 1.0;

  using InjectDependencies =
      platform::di::Deps<screenflow::IScreenManager, transition::ITransitionManager,
                         game::LevelResult, GameStateMachine>;
  void Init(std::shared_ptr<screenflow::IScreenManager> screenManager,
            std::shared_ptr<transition::ITransitionManager> transitionManager,
            std::shared_ptr<game::LevelResult> levelResult,
            std::shared_ptr<GameStateMachine> gameStateMachine);
  // The container's name for Init.
  void Construct(std::shared_ptr<screenflow::IScreenManager> screenManager,
                 std::shared_ptr<transition::ITransitionManager> transitionManager,
                 std::shared_ptr<game::LevelResult> levelResult,
                 std::shared_ptr<GameStateMachine> gameStateMachine) {
    Init(std::move(screenManager), std::move(transitionManager), std::move(levelResult),
         std::move(gameStateMachine));
  }

  bool IsPlaying() const override { return isPlaying_; }
  void SetActive(bool active) override { GetGameObject().SetActive(active); }
  void Play() override;
  void Stop() override;
  void Skip() override;
  void EndSkip();
  void SetScaleTime(double value);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The sequence's end rule, set when the director is created.
  virtual void ConfigureSequence(platform::media::Director& director) = 0;
  // Runs when the sequence stops, after the base has noted it.
  virtual void TransitionNextState() {}

  void OnPlay();
  void OnStop();

  std::shared_ptr<screenflow::IScreenManager> screenManager;
  std::shared_ptr<transition::ITransitionManager> transitionManager;
  std::shared_ptr<game::LevelResult> levelResult;
  std::shared_ptr<flow::GameStateMachine> gameStateMachine;

 private:
  platform::Ref<platform::media::Director> director_;
  platform::messaging::Subscription stopped_;
  bool isPlaying_ = false;
  bool stopping_ = false;  // inside our own Stop
};

}  // namespace game_screens::flow
