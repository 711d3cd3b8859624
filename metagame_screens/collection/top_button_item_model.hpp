#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/core/sprite.hpp"

namespace metagame_screens {

// One category button of the collection screen, shared by the screen and its cell.
struct TopButtonItemModel {
  int Index = 0;          // the category's row position
  int SelectedIndex = 0;  // the row position of the selected category
  std::string Title;
  std::shared_ptr<const platform::ui::Sprite> Icon;
  std::function<void(const std::shared_ptr<TopButtonItemModel>&)> OnSelected;
};

}  // namespace metagame_screens
