/*
 * Runs a table of texts through the width, line count and height measurements, then checks the
 * stripping of markup directly. The settings leave the font null, so the cases rest on the default
 * font's metrics, and changing those changes the expected numbers.
 */
#include "platform/ui/text/text_metrics.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform::ui {
namespace {

TEST(TextMetricsTest, MeasuresWithFixedMetricsIgnoringMarkup) {
  struct Case {
    std::string text;
    bool richText;
    float wrapWidth;  // 0: no wrapping
    float width;
    int lines;
  };
  // Font size 20: each character 10 wide, each line 24 high.
  const Case cases[] = {
      {"", true, 0, 0, 0},
      {"Hello", true, 0, 50, 1},
      {"<color=#FF0000>Red</color> <b>bold</b>", true, 0, 80, 1},
      {"<b>x</b>", false, 0, 80, 1},
      {"<unknown>", true, 0, 90, 1},
      {"ab\ncdef\n", true, 0, 40, 3},
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       true, 0, 50, 1},                     // code points, not bytes
      {"one two three", true, 70, 130, 2},  // "one two" fits 7 characters
      {"one two three", true, 60, 130, 3},
      {"abcdefghij", true, 40, 100, 3},  // a long word fills whole lines
  };
  for (const Case& c : cases) {
    TextMetricsSettings settings;
    settings.fontSize = 20;
    settings.richText = c.richText;
    settings.wrap = c.wrapWidth > 0;
    settings.wrapWidth = c.wrapWidth;
    // Exact comparison works because 0.5 times 20 is exactly 10 in floating point. The height
    // below is compared with a tolerance, as 1.2 has no exact binary form.
    EXPECT_EQ(TextMetrics::PreferredWidth(c.text, settings), c.width) << c.text;
    EXPECT_EQ(TextMetrics::LineCount(c.text, settings), c.lines) << c.text;
    EXPECT_FLOAT_EQ(TextMetrics::PreferredHeight(c.text, settings), 24.0f * c.lines) << c.text;
  }
  EXPECT_EQ(TextMetrics::VisibleText("<size=40>Big</size>", true), "Big");
}

}  // namespace
}  // namespace platform::ui
