/*
 * Fills one option cell from its model and turns a press on it into a change of game state.
 * BindData picks the sprites and hooks up the button; a press then goes straight to
 * TransitionToNextState, or first through a rewarded ad whose callbacks lead there or to
 * OnWatchAdsFail. The stored model carries the choice from binding to the press, so BindData has
 * to run first.
 */
#include "game_screens/option/selectable_option_presenter.hpp"

#include <stdexcept>

#include "game/utilities/reward_ads_placement.hpp"
#include "game_screens/flow/states/bad_cut_scene_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/good_cut_scene_state.hpp"
#include "game_screens/flow/states/hybrid_cut_scene_state.hpp"
#include "platform/core/console.hpp"
#include "services/analytics/common_events.hpp"

namespace game_screens::option {

SelectableOptionPresenter::SelectableOptionPresenter(
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine,
    std::shared_ptr<metagame::SorvikAnalyticHandler> analyticHandler)
    : BaseUIItemPresenter(std::move(gameAssets)),
      adService_(std::move(adService)),
      gameStateMachine_(std::move(gameStateMachine)),
      analyticHandler_(std::move(analyticHandler)) {}

// The sprites are chosen before anything is written, so a rejected kind leaves the stored model,
// the view and the button as they were.
void SelectableOptionPresenter::BindData(const SelectableOptionModel& value) {
  SelectableOptionView& view = *View();
  std::shared_ptr<const platform::ui::Sprite> bg;
  std::shared_ptr<const platform::ui::Sprite> icon;
  switch (value.CutSceneConfig.option) {
    case game::CutSceneOption::Good:
      bg = view.bgGoodSprite;
      icon = view.iconGoodSprite;
      break;
    case game::CutSceneOption::Bad:
      bg = view.bgBadSprite;
      icon = view.iconBadSprite;
      break;
    case game::CutSceneOption::Hybrid:
      bg = view.bgHybridSprite;
      icon = view.iconHybridSprite;
      break;
    default:
      throw std::out_of_range(
          "Specified argument was out of the range of valid values. (Parameter 'option')");
  }
  model = value;
  if (view.txtDescription) view.txtDescription->SetText(model.CutSceneConfig.optionDetail);
  if (view.imgBg) view.imgBg->SetSprite(std::move(bg));
  if (view.imgIcon) view.imgIcon->SetSprite(std::move(icon));
  if (view.btnSelect) {
    // Binding the same cell again would otherwise stack handlers, and one press would run the
    // choice twice.
    view.btnSelect->OnClick().RemoveAllListeners();
    listeners_.Add(view.btnSelect->OnClick().AddListener(
        this, &SelectableOptionPresenter::OnSelectOptionHandler));
  }
}

void SelectableOptionPresenter::OnSelectOptionHandler() {
  if (!model.CutSceneConfig.watchAds) {
    TransitionToNextState();
    return;
  }
  // The ad can finish after the cell is gone. The callbacks hold only a weak reference to self_,
  // so once the presenter is destroyed the lock fails and they do nothing.
  const std::weak_ptr<SelectableOptionPresenter*> self = self_;
  adService_->ShowRewardedAd(
      std::string(game::RewardAdsPlacement::BtnOption),
      [self] {
        if (const auto cell = self.lock()) (*cell)->TransitionToNextState();
      },
      [self] {
        if (const auto cell = self.lock()) (*cell)->OnWatchAdsFail();
      });
}

void SelectableOptionPresenter::TransitionToNextState() {
  // Closing the screen lets its cells go (this one too): what follows uses copies.
  const auto machine = gameStateMachine_;
  const game::CutSceneOption option = model.CutSceneConfig.option;
  const int index = model.CutsceneIndex;
  // The function is copied out of the model as well, because the call may destroy the model that
  // holds it. It runs before the transition, so the screen is told to close before the branch's
  // state is entered.
  if (const auto onSelect = model.OnSelectOption) onSelect();
  switch (option) {
    case game::CutSceneOption::Good:
      machine->TransitionTo<flow::GoodCutSceneState>(flow::GoodCutSceneModel{index});
      break;
    case game::CutSceneOption::Bad:
      machine->TransitionTo<flow::BadCutSceneState>();
      break;
    case game::CutSceneOption::Hybrid:
      machine->TransitionTo<flow::HybridCutSceneState>();
      break;
    // BindData rejects this kind, so a bound cell does not get here.
    case game::CutSceneOption::None:
      break;
  }
}

// Neither OnSelectOption nor a transition is called here, which is what keeps the screen open for
// another try.
void SelectableOptionPresenter::OnWatchAdsFail() {
  services::EventData properties;
  // The index is the rank within the kind, not the place in the list: a lone Hybrid in second
  // place reports 0.
  properties.insert({"cutscene_index", static_cast<std::int32_t>(model.CutsceneIndex)});
  analyticHandler_->Track(
      std::make_shared<services::CustomEvent>(std::string(FailEvent), std::move(properties)));
  platform::Console::Log("Watch ads fail!");
}

}  // namespace game_screens::option
