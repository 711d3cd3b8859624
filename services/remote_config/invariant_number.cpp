/*
 * Reads numbers by trimming, dropping one leading plus and letting std::from_chars, which ignores
 * the locale, consume the rest; flags are compared in lower case. Failure is an empty optional, so
 * each caller chooses its own fallback.
 */
#include "services/remote_config/invariant_number.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "framework/utilities/string_extension.hpp"

namespace services {
namespace {

std::string_view Trim(std::string_view text) {
  // The range from '\t' to '\r' also covers line feed, vertical tab and form feed.
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A leading '+' is allowed, as the invariant culture allows it; from_chars does not.
std::string_view WithoutPlus(std::string_view text) {
  // "+-1" keeps its plus and so fails; without the last check it would read as -1. A lone "+" is
  // kept and fails too.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<std::int32_t> InvariantNumber::TryParseInt32(std::string_view text) {
  text = WithoutPlus(Trim(text));
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use: "1.5" yields 1 with `end` at
  // the dot, so the end must be compared. "2147483648" fails through `error` instead.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<float> InvariantNumber::TryParseFloat(std::string_view text) {
  text = WithoutPlus(Trim(text));
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan" as floats, hence the finite check.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<bool> InvariantNumber::TryParseBool(std::string_view text) {
  const std::string lower = framework::StringExtension::ToLowerInvariant(Trim(text));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::string InvariantNumber::ToText(float value) { return fmt::format("{}", value); }

}  // namespace services
