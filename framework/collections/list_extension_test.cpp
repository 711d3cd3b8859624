/*
 * Checks insertion with any index and the random picks. Scripted draws are used where the exact
 * result matters, and a seeded generator where only the set or the number of elements does.
 */
#include "framework/collections/list_extension.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace framework {
namespace {

template <class Range>
std::vector<int> Collect(Range&& range) {
  std::vector<int> out;
  for (int v : range) out.push_back(v);
  return out;
}

TEST(ListExtension, TryInsertPutsAnOutOfRangeIndexAtTheEnd) {
  // Index 3 equals the size and therefore appends, just as -1 and 7 do.
  const struct {
    int index;
    std::vector<int> expected;
  } cases[] = {
      {0, {9, 1, 2, 3}},  {2, {1, 2, 9, 3}}, {3, {1, 2, 3, 9}},
      {-1, {1, 2, 3, 9}}, {7, {1, 2, 3, 9}},
  };
  for (const auto& c : cases) {
    std::vector<int> list{1, 2, 3};
    ListExtension::TryInsert(list, 9, c.index);
    EXPECT_EQ(list, c.expected) << c.index;
  }
}

TEST(ListExtension, ShuffleSourceDrawsANewOrderAtEveryEnumeration) {
  // Each position takes the element at a drawn index among those not yet placed.
  platform::ScriptedRandom random{2, 1, 2, 0, 2, 2};
  auto shuffled = ListExtension::ShuffleSource(std::vector<int>{10, 20, 30}, random);
  EXPECT_EQ(random.Remaining(), 6u);  // nothing drawn before enumeration
  EXPECT_EQ(Collect(shuffled), (std::vector<int>{30, 20, 10}));
  EXPECT_EQ(Collect(shuffled), (std::vector<int>{10, 30, 20}));
}

TEST(ListExtension, PickRandomTakesAtMostCountDistinctElements) {
  platform::SeededRandom random(7);
  const std::list<int> source{1, 2, 3};
  auto all = Collect(ListExtension::PickRandom(source, 5, random));
  // The order depends on the generator, so it is sorted away before comparing.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Collect(ListExtension::PickRandom(source, 2, random)).size(), 2u);
  EXPECT_TRUE(Collect(ListExtension::PickRandom(source, 0, random)).empty());
  EXPECT_TRUE(Collect(ListExtension::PickRandom(source, -3, random)).empty());
}

TEST(ListExtension, PickRandomOfOneElementFailsOnAnEmptySource) {
  // One scripted value is enough: the empty source throws before it draws.
  platform::ScriptedRandom random{1};
  EXPECT_EQ(ListExtension::PickRandom(std::vector<std::string>{"a", "b", "c"}, random), "b");
  try {
    // This overload returns an element rather than a view, so it fails at the call itself, without
    // any enumeration.
    ListExtension::PickRandom(std::vector<int>{}, random);
    ADD_FAILURE() << "no failure";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Sequence contains no elements");
  }
}

}  // namespace
}  // namespace framework
