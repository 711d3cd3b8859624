/*
 * Turns the controller's catch count into the label, the bar and the end of the game. BindData
 * clears the earlier run and subscribes to the count, Play starts the spawning, and each change of
 * the count comes back through OnAntCountChanged, which calls Finish at the required number. Reset
 * and StopGame are shared by opening, finishing and disposal, so they must cope with a game that
 * never started and with no view.
 */
#include "game_screens/minigames/catch_ant/catch_ant_mini_game_screen_presenter.hpp"

#include <string>

#include "game_screens/level_complete/level_complete_screen_presenter.hpp"

namespace game_screens::minigames {

CatchAntMiniGameScreenPresenter::CatchAntMiniGameScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<game::LevelResult> levelResult,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      levelResult_(std::move(levelResult)),
      gameStateMachine_(std::move(gameStateMachine)) {}

void CatchAntMiniGameScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  RequireView().btnPlay->OnClick().AddListener(
      this, &CatchAntMiniGameScreenPresenter::OnClickPlayButtonHandler);
}

platform::Task<> CatchAntMiniGameScreenPresenter::BindData() {
  // Drops the earlier subscription and bar tween before new ones are made, so reopening does not
  // follow the count twice.
  Reset();
  CatchAntMiniGameScreenView& view = RequireView();
  countAntDisposable = view.catchAntGameController->AntCatchCount().Subscribe(
      [this](const int& count) { OnAntCountChanged(count); });
  view.catchAntGameController->ResetCached();
  view.txtAntCount->SetText(std::to_string(RequiredAntCount));
  view.sldAntCount->SetValue(1);
  view.btnPlay->GetGameObject().SetActive(true);
  return platform::CompletedTask();
}

void CatchAntMiniGameScreenPresenter::Dispose() {
  TavexBaseScreenPresenter::Dispose();
  Reset();
}

void CatchAntMiniGameScreenPresenter::OnClickPlayButtonHandler() {
  CatchAntMiniGameScreenView& view = RequireView();
  // Activation comes first because the spawn loop tests it before its first ant.
  view.catchAntGameController->SetActivate(true);
  view.catchAntGameController->StartCatchGame();
  view.btnPlay->GetGameObject().SetActive(false);
}

void CatchAntMiniGameScreenPresenter::Reset() {
  sliderTween.Kill();
  StopGame();
}

void CatchAntMiniGameScreenPresenter::StopGame() {
  // The subscription goes before the count is set to 0; otherwise that reset would come back as a
  // change and refill the label and the bar.
  countAntDisposable.Dispose();
  CatchAntMiniGameScreenView* view = View();
  if (view == nullptr) return;
  CatchAntGameController& game = *view->catchAntGameController;
  game.AntCatchCount().SetValue(0);
  game.SetActivate(false);
  game.RecycleAllAnts();
}

void CatchAntMiniGameScreenPresenter::OnAntCountChanged(int count) {
  CatchAntMiniGameScreenView& view = RequireView();
  view.txtAntCount->SetText(std::to_string(RequiredAntCount - count));
  platform::ui::Slider& slider = *view.sldAntCount;
  // The share still to catch, wherever a running tween has brought the bar.
  const float target =
      static_cast<float>(RequiredAntCount - count) / static_cast<float>(RequiredAntCount);
  // The earlier tween is killed so that two do not write the slider at once.
  sliderTween.Kill();
  sliderTween = platform::tween::To([&slider] { return slider.Value(); },
                                    [&slider](float value) { slider.SetValue(value); }, target, 0.5)
                    .SetTarget(slider);
  if (count >= RequiredAntCount) Finish().Forget();
}

platform::Task<> CatchAntMiniGameScreenPresenter::Finish() {
  // Nothing awaits this task, so it holds the presenter itself until the close is over.
  const auto self = shared_from_this();
  // The game stops before the close: a catch during the outro can not finish it again.
  StopGame();
  co_await CloseViewAsync();
  // Recorded before the level-complete screen is opened, so the result is already there for it.
  levelResult_->CutSceneOption = game::CutSceneOption::Good;
  screenManager_->OpenScreen<level_complete::LevelCompleteScreenPresenter>().Forget();
}

}  // namespace game_screens::minigames
