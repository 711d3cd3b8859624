/*
 * Fills the level grid, starts it scrolling to the current level and routes the Home button.
 * OnViewReady attaches the button's listener; BindData takes the levels and the current one from
 * the level controller, waits for the grid to fill and then starts the scroll without waiting for
 * it.
 */
#include "metagame_screens/home/tavex_level_select_screen_presenter.hpp"

#include <algorithm>
#include <utility>

#include "metagame_screens/home/tavex_home_simple_screen_presenter.hpp"

namespace metagame_screens {

TavexLevelSelectScreenPresenter::TavexLevelSelectScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
    std::shared_ptr<metagame::TavexLevelDataController> levels)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      levels_(std::move(levels)),
      inventory_(std::move(inventory)) {}

void TavexLevelSelectScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  if (auto& home = RequireView().HomeButton) {
    home->OnClick().AddListener(this, &TavexLevelSelectScreenPresenter::OnClickHome);
  }
}

platform::Task<> TavexLevelSelectScreenPresenter::BindData() {
  // Keeps the presenter alive while the coroutine is suspended on the fill.
  const auto self = shared_from_this();
  std::vector<std::shared_ptr<metagame::LevelData>> levels = getLevelList();
  // Taken before the list is moved into the grid, since the vector's contents can't be relied on
  // afterwards.
  const int count = static_cast<int>(levels.size());
  const int current = levels_->GetCurrentLevelData()->Level;
  TavexLevelGridAdapter* grid = RequireView().LevelGridAdapter.Get();
  if (grid == nullptr) co_return;
  auto fill = grid->InitItemAdapter(std::move(levels));
  co_await fill;
  // With no items the clamp's upper bound would be -1, below its lower bound of 0, which
  // std::clamp doesn't allow.
  if (count == 0) co_return;
  // The item whose index is the level number, kept inside the grid: the current level may be
  // past the table's last row. The screen opens while it scrolls.
  grid->SmoothScrollTo(std::clamp(current, 0, count - 1), 1.0f).Forget();
}

void TavexLevelSelectScreenPresenter::OnClickHome() {
  screenManager_->OpenScreen<TavexHomeSimpleScreenPresenter>().Forget();
}

}  // namespace metagame_screens
