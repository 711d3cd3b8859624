/*
 * Shows one level in a grid cell and handles its click. BindData must get a non-null model, as it
 * is dereferenced at once.
 */
#include "metagame_screens/home/tavex_level_item_presenter.hpp"

#include <utility>

namespace metagame_screens {

TavexLevelItemPresenter::TavexLevelItemPresenter(
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<metagame::TavexLevelDataController> levels,
    std::shared_ptr<platform::IRandom> random)
    : BaseUIItemPresenter(std::move(gameAssets)),
      levels_(std::move(levels)),
      random_(std::move(random)) {}

void TavexLevelItemPresenter::BindData(const std::shared_ptr<metagame::LevelData>& model) {
  model_ = model;
  TavexLevelItemView& view = *View();
  view.InitView(*model_, *levels_);
  if (view.LevelButton) {
    // Old listeners go first, so a cell that is bound again does not handle one click twice.
    view.LevelButton->OnClick().RemoveAllListeners();
    view.LevelButton->OnClick().AddListener(this, &TavexLevelItemPresenter::OnClick);
  }
}

// Changes the current level's data, not that of the clicked cell's model_.
void TavexLevelItemPresenter::OnClick() {
  const std::shared_ptr<metagame::LevelData>& current =
      levels_->GetLevelData(levels_->GetCurrentLevelData()->Level);
  current->LevelStatus = metagame::LevelData::Status::Passed;
  // The upper end is excluded, so the draw gives 1, 2 or 3 stars.
  current->StarCount = random_->Range(1, 4);
}

}  // namespace metagame_screens
