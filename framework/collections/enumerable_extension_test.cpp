/*
 * Checks the helpers that walk a whole sequence: calling an action on each element, splitting by a
 * predicate, taking a copy and finding an index. The list and tuple forms of ForEach are tested
 * here too, as they pass their work on to EnumerableExtension.
 */
#include "framework/collections/enumerable_extension.hpp"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/collections/list_extensions.hpp"
#include "framework/collections/tuple_extensions.hpp"

namespace framework {
namespace {

TEST(EnumerableExtension, ForEachVisitsInOrderAndLetsAFailurePropagate) {
  std::vector<int> seen;
  EnumerableExtension::ForEach(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

  seen.clear();
  const std::vector<int> list{1, 2, 3};
  // The throw comes before the push for 2, so only 1 is recorded, and 3 is not visited once the
  // exception has left the loop.
  EXPECT_THROW(ListExtensions::ForEach(list,
                                       [&](int v) {
                                         if (v == 2) throw std::runtime_error("stop");
                                         seen.push_back(v);
                                       }),
               std::runtime_error);
  EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(EnumerableExtension, TupleForEachHandsOverBothParts) {
  // A std::map walks in key order, so "bow" comes before "hat" although it is written second.
  std::map<std::string, int> prices{{"hat", 200}, {"bow", 50}};
  std::vector<std::string> seen;
  TupleExtensions::ForEach(prices, [&](const std::string& name, int price) {
    seen.push_back(name + "=" + std::to_string(price));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"bow=50", "hat=200"}));
}

TEST(EnumerableExtension, SplitKeepsSourceOrderInBothParts) {
  auto [even, odd] =
      EnumerableExtension::Split(std::vector<int>{1, 2, 3, 4}, [](int v) { return v % 2 == 0; });
  EXPECT_EQ(even, (std::vector<int>{2, 4}));
  EXPECT_EQ(odd, (std::vector<int>{1, 3}));
  // With no elements the predicate is not called, and both parts come back empty.
  auto [none, all] = EnumerableExtension::Split(std::vector<int>{}, [](int) { return true; });
  EXPECT_TRUE(none.empty() && all.empty());
}

TEST(EnumerableExtension, ReadOnlyCollectionIsACopy) {
  std::vector<int> source{1, 2};
  // The copy has its own storage, so growing the source afterwards leaves it at two elements.
  auto copy = EnumerableExtension::ToReadOnlyCollection(source);
  source.push_back(3);
  EXPECT_EQ(*copy, (std::vector<int>{1, 2}));
}

TEST(ListExtensions, FirstIndexFindsTheFirstMatchOrMinusOne) {
  // Both 7 and 9 match; the lower position wins.
  EXPECT_EQ(ListExtensions::FirstIndex(std::vector<int>{5, 7, 9}, [](int v) { return v > 6; }), 1);
  // The comparison is strict, so the last element, 9, does not match either and the search runs
  // off the end.
  EXPECT_EQ(ListExtensions::FirstIndex(std::vector<int>{5, 7, 9}, [](int v) { return v > 9; }), -1);
  EXPECT_EQ(ListExtensions::FirstIndex(std::vector<int>{}, [](int) { return true; }), -1);
}

}  // namespace
}  // namespace framework
