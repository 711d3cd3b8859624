/*
 * Holds the references through which the level-select presenter reaches its controls; it has no
 * behaviour of its own.
 */
#pragma once

#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame_screens/home/tavex_level_grid_adapter.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The level-select screen ("TavexLevelSelectScreenView").
class TavexLevelSelectScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> HomeButton;
  platform::Ref<metagame::TavexCurrencyView> CoinText;
  // May be empty: the presenter then leaves BindData without filling or scrolling anything.
  platform::Ref<TavexLevelGridAdapter> LevelGridAdapter;
};
// Lists the fields by name, so a renamed or added field must be changed here too.
REFLECT_DERIVED(TavexLevelSelectScreenView, screenflow::BaseView, HomeButton, CoinText,
                LevelGridAdapter);

}  // namespace metagame_screens
