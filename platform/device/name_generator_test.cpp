/*
 * Checks the name formats with one-word lists, then the real content lists for filtering, variety
 * and repeatability.
 */
#include "platform/device/name_generator.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace platform::device {
namespace {

// Found relative to the test data directory, two levels up.
const std::filesystem::path kContent =
    std::filesystem::path(BRAMBLET_TESTDATA_DIR) / "../../content";

TEST(NameGenerator, DrawsEveryKindFromTheWordLists) {
  // One-word lists leave nothing to chance in the words, so kinds 1, 2, 6 and 7 compare exactly;
  // the others need a pattern for their letter or number.
  NameGenerator names({"Biscuit"}, {"Mila"}, 7);
  EXPECT_EQ(names.RandomAnimalName(), "Biscuit");
  EXPECT_EQ(names.RandomFirstName(), "Mila");
  EXPECT_EQ(names.RandomName(1), "Biscuit");
  EXPECT_EQ(names.RandomName(2), "Mila");
  EXPECT_TRUE(std::regex_match(names.RandomName(3), std::regex("Mila [A-Z]\\.")));
  // Matches 1 to 99 without a leading zero, so "Mila0" and "Mila07" fail.
  EXPECT_TRUE(std::regex_match(names.RandomName(4), std::regex("Mila[1-9][0-9]?")));
  EXPECT_TRUE(std::regex_match(names.RandomName(5), std::regex("Biscuit[1-9][0-9]?")));
  EXPECT_EQ(names.RandomName(6), "Mila Biscuit");
  EXPECT_EQ(names.RandomName(7), "mila_biscuit");
  // The nearest values outside the valid range, on both sides.
  EXPECT_THROW(names.RandomName(0), std::out_of_range);
  EXPECT_THROW(names.RandomName(8), std::out_of_range);
  EXPECT_THROW(NameGenerator({}, {"Mila"}), std::invalid_argument);
}

TEST(NameGenerator, ReadsTheShippedListsAndRepeatsForASeed) {
  auto first = NameGenerator::FromContent(kContent, 42);
  auto second = NameGenerator::FromContent(kContent, 42);
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    std::string name = first.RandomAnimalName();
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name.front(), '#');
    // Both generators must stay in step at every draw, not just at the first.
    EXPECT_EQ(name, second.RandomAnimalName());
    seen.insert(name);
  }
  // More than 5 distinct names in 50 draws shows that the picks vary.
  EXPECT_GT(seen.size(), 5u);
  // No Names lists are expected under this directory, so reading must throw.
  EXPECT_THROW(NameGenerator::FromContent(BRAMBLET_TESTDATA_DIR), std::runtime_error);
}

}  // namespace
}  // namespace platform::device
