/*
 * Measures text by counting characters instead of reading glyphs. Markup is stripped first, the
 * rest is split at line breaks, and the counts are multiplied by a fixed advance or line height.
 * Height goes through LineCount, which wraps each paragraph separately; width ignores wrapping. No
 * state is kept between calls.
 */
#include "platform/ui/text/text_metrics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace platform::ui {
namespace {

constexpr std::array<std::string_view, 5> kTags = {"b", "i", "size", "color", "material"};

// The length of a markup tag starting at text[at] ('<'), or 0 when it is text.
std::size_t TagLength(std::string_view text, std::size_t at) {
  // Without a closing bracket the '<' is plain text. In "<color=#FF0000>" the name ends at '=',
  // giving "color", and the whole tag is 15 bytes long. Names must match exactly, including case.
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return 0;
  std::string_view inner = text.substr(at + 1, close - at - 1);
  if (inner.starts_with('/')) inner.remove_prefix(1);
  const std::string_view name = inner.substr(0, inner.find('='));
  const bool known = std::find(kTags.begin(), kTags.end(), name) != kTags.end();
  return known ? close - at + 1 : 0;
}

std::size_t CodePoints(std::string_view s) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes gives one per
  // character.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

float Advance(const TextMetricsSettings& s) {
  const Font& font = s.font ? *s.font : *Font::Default();
  return font.advance * static_cast<float>(s.fontSize);
}

float LineHeight(const TextMetricsSettings& s) {
  const Font& font = s.font ? *s.font : *Font::Default();
  return font.lineHeight * static_cast<float>(s.fontSize) * s.lineSpacing;
}

// Lines of one paragraph (a text without line breaks) greedily wrapped at `capacity` characters.
int WrappedLines(std::string_view paragraph, std::size_t capacity) {
  int lines = 1;
  std::size_t used = 0;
  std::size_t start = 0;
  // The bound includes the size itself, so an empty paragraph still passes once and counts as one
  // line.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    std::size_t word = CodePoints(paragraph.substr(start, end - start));
    // The extra 1 is the space before the word. With capacity 7, "one two" uses 3 + 1 + 3 and
    // fits; "three" would need 13 and starts a new line.
    if (used > 0 && used + 1 + word <= capacity) {
      used += 1 + word;
    } else {
      if (used > 0) ++lines;
      // A word wider than a line fills whole lines and leaves the rest on the next one.
      while (word > capacity) {
        // Ten characters at capacity 4 go 10, 6, 2: two lines are added and 2 characters stay in
        // use on the third, where a following word may still join them.
        ++lines;
        word -= capacity;
      }
      used = word;
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string TextMetrics::VisibleText(std::string_view text, bool richText) {
  if (!richText) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // A '<' that opens no known tag yields 0 and is copied like any other character.
    const std::size_t tag = text[i] == '<' ? TagLength(text, i) : 0;
    if (tag > 0) {
      i += tag;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

float TextMetrics::PreferredWidth(std::string_view text, const TextMetricsSettings& settings) {
  const std::string visible = VisibleText(text, settings.richText);
  const std::string_view all = visible;
  std::size_t widest = 0;
  for (std::size_t start = 0; start <= all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    widest = std::max(widest, CodePoints(all.substr(start, end - start)));
    start = end + 1;
  }
  return static_cast<float>(widest) * Advance(settings);
}

int TextMetrics::LineCount(std::string_view text, const TextMetricsSettings& settings) {
  // Tests the text before markup is removed: an empty text has no lines, while "<b></b>" has one
  // empty line.
  if (text.empty()) return 0;
  const std::string visible = VisibleText(text, settings.richText);
  const std::string_view all = visible;
  const float advance = Advance(settings);
  // Both values must be positive because the width is divided by the advance. The capacity below
  // is at least 1, since WrappedLines would never finish shortening a word at capacity 0.
  const bool wrap = settings.wrap && settings.wrapWidth > 0 && advance > 0;
  // A tiny tolerance so that a width of exactly n characters holds n characters.
  const std::size_t capacity =
      wrap ? std::max<std::size_t>(
                 1, static_cast<std::size_t>(std::floor(settings.wrapWidth / advance + 1e-4f)))
           : 0;
  int lines = 0;
  for (std::size_t start = 0; start <= all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    lines += wrap ? WrappedLines(all.substr(start, end - start), capacity) : 1;
    // Steps past the line break, so a text ending in one gets a further, empty line: "ab\ncdef\n"
    // counts 3.
    start = end + 1;
  }
  return lines;
}

float TextMetrics::PreferredHeight(std::string_view text, const TextMetricsSettings& settings) {
  return static_cast<float>(LineCount(text, settings)) * LineHeight(settings);
}

}  // namespace platform::ui
