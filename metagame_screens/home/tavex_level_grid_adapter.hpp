/*
 * Ties shared level data, the cell view and the cell presenter together as a grid, whose behaviour
 * all comes from BasicGridAdapter.
 */
#pragma once

#include <memory>

#include "metagame/data/level_data.hpp"
#include "metagame_screens/home/tavex_level_item_presenter.hpp"
#include "metagame_screens/home/tavex_level_item_view.hpp"
#include "platform/core/reflect.hpp"
#include "screenflow/adapters/basic_grid_adapter.hpp"

namespace metagame_screens {

using TavexLevelGrid = screenflow::BasicGridAdapter<std::shared_ptr<metagame::LevelData>,
                                                    TavexLevelItemView, TavexLevelItemPresenter>;

// The level-select screen's grid of level cells.
class TavexLevelGridAdapter final : public TavexLevelGrid {};
// The alias lets the base pass as one macro argument; the commas between its template arguments
// would split it.
REFLECT_DERIVED(TavexLevelGridAdapter, TavexLevelGrid);

}  // namespace metagame_screens
