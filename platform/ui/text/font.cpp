/*
 * Builds the default font on first use and hands out that same shared object on every call.
 */
#include "platform/ui/text/font.hpp"

namespace platform::ui {

std::shared_ptr<const Font> Font::Default() {
  static const auto font = std::make_shared<const Font>();
  return font;
}

}  // namespace platform::ui
