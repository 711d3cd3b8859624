#pragma once

#include <string>
#include <string_view>

namespace framework {

class StringExtension {
 public:
  StringExtension() = delete;

  // "LevelStart" -> "level_start", "ABTest" -> "a_b_test": "_" before every upper-case letter
  // after the first character, then the whole text lower-cased. Invariant (ASCII) rules, so the
  // result does not depend on the device's locale; other characters pass unchanged.
  static std::string ToSnakeCase(std::string_view str);

  // ASCII letters lower-cased, every other byte as it is (the invariant culture's rule for the
  // names and codes these helpers handle).
  static std::string ToLowerInvariant(std::string_view str);
};

}  // namespace framework
