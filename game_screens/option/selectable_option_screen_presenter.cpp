/*
 * Builds the option cells for the current phase of the current cutscene level. BindData resets the
 * screen, looks the phase up in the level's cutscene list and pairs each branch with the next cell
 * of the view through a presenter of its own. Those presenters stay in a list until the next
 * BindData or Dispose, and each calls back here to close the screen when its option is taken.
 */
#include "game_screens/option/selectable_option_screen_presenter.hpp"

#include <map>
#include <stdexcept>

namespace game_screens::option {

SelectableOptionScreenPresenter::SelectableOptionScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<framework::IDependencyContainer> container,
    std::shared_ptr<flow::LevelManager> levelManager,
    std::shared_ptr<game::GameDataStateController> gameDataStateController,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      container_(std::move(container)),
      levelManager_(std::move(levelManager)),
      gameDataStateController_(std::move(gameDataStateController)),
      adService_(std::move(adService)) {}

platform::Task<> SelectableOptionScreenPresenter::BindData() {
  SelectableOptionScreenView& view = RequireView();
  selectableOptionPresenterList.clear();
  for (const auto& cell : view.SelectableOptionList) {
    // All cells are hidden first, so the early returns below and a phase with fewer branches than
    // cells leave no stale option showing.
    if (cell) cell->GetGameObject().SetActive(false);
  }
  const flow::LevelCutsceneView* level = levelManager_->CurrentCutsceneView();
  if (level == nullptr) co_return;
  const auto phase = level->CutsceneList().find(gameDataStateController_->CurrentCutscenePhase());
  if (phase == level->CutsceneList().end()) co_return;
  // Every branch gets a cell in the phase's order; a kind that occurs several times numbers its
  // cells 0, 1, ... so each plays its own branch, wherever they stand in the list.
  std::map<game::CutSceneOption, int> rank;
  std::size_t position = 0;
  for (const auto& director : phase->second.selectableCutsceneList) {
    // An empty entry uses up neither a cell nor a rank, because position moves on only after a
    // cell is filled.
    if (!director) continue;
    if (position >= view.SelectableOptionList.size() || !view.SelectableOptionList[position]) {
      throw std::out_of_range("The option screen has no cell for option " +
                              std::to_string(position));
    }
    SelectableOptionView& cell = *view.SelectableOptionList[position];
    cell.GetGameObject().SetActive(true);
    auto presenter = container_->Instantiate<SelectableOptionPresenter>();
    presenter->SetView(&cell);
    const flow::CutSceneConfig& config = director->CutSceneConfig();
    // The post-increment hands out the rank before raising it: Bad, Hybrid, Good, Good get 0, 0,
    // 0, 1.
    presenter->BindData({rank[config.option]++, config, [this] { OnSelectOptionHandler(); }});
    selectableOptionPresenterList.push_back(std::move(presenter));
    ++position;
  }
}

void SelectableOptionScreenPresenter::Dispose() {
  TavexBaseScreenPresenter::Dispose();
  // Once a cell's presenter is destroyed, an ad callback still pending for it finds its weak
  // reference expired.
  selectableOptionPresenterList.clear();
}

}  // namespace game_screens::option
