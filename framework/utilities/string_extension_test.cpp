/*
 * Pins the exact output of both conversions, including the cases where ASCII-only rules differ
 * from full Unicode ones.
 */
#include "framework/utilities/string_extension.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(StringExtension, ToSnakeCaseSplitsBeforeEveryCapitalAfterTheFirst) {
  // An underscore already in the text does not suppress the inserted one, hence the double one in
  // "play__level2".
  const std::pair<const char*, const char*> cases[] = {
      {"LevelStart", "level_start"}, {"ABTest", "a_b_test"},          {"level", "level"}, {"", ""},
      {"ItemId", "item_id"},         {"play_Level2", "play__level2"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(StringExtension::ToSnakeCase(in), out) << in;
}

TEST(StringExtension, LowerCasesAsciiLettersAndKeepsOtherBytes) {
  // The accented capital stays a capital, since its bytes lie outside A to Z.
  EXPECT_EQ(StringExtension::ToLowerInvariant("INDIGO M\u00C4ori"), "indigo m\u00C4ori");
}

}  // namespace
}  // namespace framework
