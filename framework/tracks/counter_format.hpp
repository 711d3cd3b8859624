#pragma once

#include <string>
#include <string_view>

namespace framework {

// Fills the composite format text of a counter clip, in the invariant culture. The text holds
// literal characters ("{{" and "}}" for braces) and placeholders "{0}" or "{0:pattern}", where
// pattern is a standard numeric format (F, N or D, with an optional precision; G or R: as "{0}") or
// a custom one of '0' and '#' digit places, one '.', ',' for thousands groups and literal
// characters (quoted with ' or ", or escaped with \). Custom and F/N formats round halves away
// from zero; "{0}" writes the shortest text that reads back as the same number. Anything else
// throws std::invalid_argument.
class CounterFormat {
 public:
  CounterFormat() = delete;

  static std::string Format(std::string_view format, float value);
  static std::string Format(std::string_view format, int value);
  // The shortest text that reads back as `value` ("2", "1.5").
  static std::string ToText(float value);
};

}  // namespace framework
