/*
 * Checks two sources of random numbers. The seeded one is sampled many times, because only its
 * bounds and its repeatability are expected here, while the scripted one is compared value by
 * value, including the draws it refuses.
 */
#include "platform/core/random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace platform {
namespace {

TEST(SeededRandom, StaysInTheEnginesRangesAndRepeatsForASeed) {
  SeededRandom random(7);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Range(1, 4);
    ASSERT_GE(value, 1);
    ASSERT_LT(value, 4);
    seen.insert(value);
    // Floats may reach the upper bound, while integers stop one short of it.
    const float f = random.Range(0.3f, 1.1f);
    ASSERT_GE(f, 0.3f);
    ASSERT_LE(f, 1.1f);
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(random.Range(5, 5), 5);
  // Reversed bounds do not throw: the first argument comes back, as for an empty range.
  EXPECT_EQ(random.Range(5, 3), 5);
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);

  SeededRandom a(42);
  SeededRandom b(42);
  std::vector<int> fromA, fromB;
  for (int i = 0; i < 10; ++i) {
    fromA.push_back(a.Range(0, 1'000'000));
    fromB.push_back(b.Range(0, 1'000'000));
  }
  EXPECT_EQ(fromA, fromB);
}

TEST(ScriptedRandom, ReturnsItsValuesInOrderAndRefusesImpossibleOnes) {
  ScriptedRandom random{2, 0.3, 1.0};
  EXPECT_EQ(random.Range(7, 7), 7);  // an empty range takes no value
  EXPECT_EQ(random.Range(0, 3), 2);
  EXPECT_EQ(random.Range(0.3f, 1.1f), 0.3f);
  EXPECT_EQ(random.Value(), 1.0f);
  EXPECT_THROW(random.Value(), std::logic_error);  // none left

  random.Push(3);
  EXPECT_THROW(random.Range(0, 3), std::logic_error);  // maxExclusive is never drawn
  random.Push(1.5);
  EXPECT_THROW(random.Range(0, 3), std::logic_error);
  random.Push(2);
  EXPECT_THROW(random.Range(0.0f, 1.0f), std::logic_error);
  // A refused value is used up too: 3, 1.5 and 2 were each pushed and rejected, and none is left.
  EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
}  // namespace platform
