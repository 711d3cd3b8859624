/*
 * Declares the presenter that joins the ants' view, its game controller and the screen flow.
 * BindData prepares an idle game on each opening, the Play handler starts it, and the count
 * subscription drives it to Finish.
 */
#pragma once

#include <memory>

#include "game/data/level_result.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/minigames/catch_ant/catch_ant_mini_game_screen_view.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "platform/core/disposable.hpp"
#include "platform/tween/tween.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::minigames {

// The catch-the-ants mini-game: Play starts the ants; the tenth catch closes the screen, records
// a good result and opens the level-complete screen. No timer, no way to lose.
class CatchAntMiniGameScreenPresenter final
    : public metagame::TavexBaseScreenPresenter<CatchAntMiniGameScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"CatchAntMiniGameScreenView"};
  // The label's start, the bar's divisor and the winning count all come from this number, so it
  // must stay above 0.
  static constexpr int RequiredAntCount = 10;
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         game::LevelResult, flow::GameStateMachine>;

  CatchAntMiniGameScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                  std::shared_ptr<framework::ILogService> logger,
                                  std::shared_ptr<screenflow::IScreenManager> screenManager,
                                  std::shared_ptr<game::LevelResult> levelResult,
                                  std::shared_ptr<flow::GameStateMachine> gameStateMachine);

  platform::Task<> BindData() override;
  // Runs the base's disposal first and then Reset, which accepts a missing view.
  void Dispose() override;
  void OnClickPlayButtonHandler();

 protected:
  void OnViewReady() override;

 private:
  // StopGame plus the end of the bar's tween. Finish calls StopGame alone, so the last move of the
  // bar is not cut off there.
  void Reset();
  // No count followed, no ant left, inactive.
  void StopGame();
  void OnAntCountChanged(int count);
  platform::Task<> Finish();

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<game::LevelResult> levelResult_;
  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  // The one live subscription to the catch count, replaced on each opening.
  platform::Disposable countAntDisposable;
  // The running move of the bar; its callbacks hold a reference to the slider.
  platform::tween::Tween sliderTween;
};

}  // namespace game_screens::minigames
