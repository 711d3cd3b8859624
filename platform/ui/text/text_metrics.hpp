#pragma once

#include <string_view>

#include "platform/ui/text/font.hpp"

namespace platform::ui {

// How a label's text is measured.
struct TextMetricsSettings {
  const Font* font = nullptr;  // null: Font::Default()
  int fontSize = 14;
  float lineSpacing = 1;
  bool richText = true;  // markup tags take no room
  // Wrap words onto new lines at `wrapWidth` (when it is above zero).
  bool wrap = false;
  float wrapWidth = 0;
};

// The layout of a text under fixed font metrics. Characters are UTF-8 code points; "\n" starts a
// new line; with rich text on, the tags b, i, size, color and material (and their closing tags)
// are markup and take no room, anything else between angle brackets is text. Wrapping breaks at
// spaces, and inside a word only when the word alone is wider than a line.
class TextMetrics {
 public:
  // The widest line, unwrapped.
  static float PreferredWidth(std::string_view text, const TextMetricsSettings& settings);
  // The height of all lines (wrapped when the settings say so); an empty text has none.
  static float PreferredHeight(std::string_view text, const TextMetricsSettings& settings);
  static int LineCount(std::string_view text, const TextMetricsSettings& settings);
  // The text without its markup (the text itself when rich text is off).
  static std::string VisibleText(std::string_view text, bool richText);
};

}  // namespace platform::ui
