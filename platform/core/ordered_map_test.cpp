/*
 * Checks that OrderedMap's order and its lookups agree after erasing, reinserting, assigning,
 * copying and moving. Order is read through KeysOf, which walks the map, while values are read by
 * key, so a mismatch between the list and the index would show up on one side.
 */
#include "platform/core/ordered_map.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

template <typename Map>
std::vector<typename Map::key_type> KeysOf(const Map& map) {
  std::vector<typename Map::key_type> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedMap, IteratesInInsertionOrderAcrossEraseReinsertAndAssign) {
  OrderedMap<std::string, int> map{{"zeta", 1}, {"alpha", 2}, {"mid", 3}};
  map["last"] = 4;
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"zeta", "alpha", "mid", "last"}));

  EXPECT_EQ(map.erase("alpha"), 1u);
  EXPECT_EQ(map.erase("alpha"), 0u);
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"zeta", "mid", "last"}));

  map.insert_or_assign("alpha", 20);  // back, at the end
  map.insert_or_assign("zeta", 10);   // present: keeps its place
  // The key is present, so 99 is discarded and the value stays 3.
  EXPECT_FALSE(map.try_emplace("mid", 99).second);
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"zeta", "mid", "last", "alpha"}));
  EXPECT_EQ(map.at("zeta"), 10);
  EXPECT_EQ(map.at("mid"), 3);
  EXPECT_EQ(map.size(), 4u);

  // Erasing by iterator returns the element that followed, here "last" in zeta, mid, last, alpha.
  auto next = map.erase(map.find("mid"));
  EXPECT_EQ(next->first, "last");
  EXPECT_FALSE(map.contains("mid"));
  EXPECT_EQ(map.find("mid"), map.end());
  EXPECT_THROW(map.at("mid"), std::out_of_range);
}

TEST(OrderedMap, CopiesAreIndependentAndKeepOrder) {
  OrderedMap<int, std::string> original{{3, "c"}, {1, "a"}, {2, "b"}};
  OrderedMap<int, std::string> copy = original;
  copy.erase(1);
  // Key 1 was erased just before, so it is inserted anew behind 2 and the order becomes 3, 2, 1.
  copy[1] = "again";
  original[3] = "changed";
  EXPECT_EQ(KeysOf(original), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(KeysOf(copy), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(copy.at(3), "c");

  OrderedMap<int, std::string> moved = std::move(copy);
  moved.erase(2);  // the index still points into the moved nodes
  EXPECT_EQ(KeysOf(moved), (std::vector<int>{3, 1}));
  EXPECT_NE(moved, original);
  // These changes bring the original to the pairs (3, c) and (1, again) in that order, since
  // equality compares order as well as content.
  original.erase(2);
  original[3] = "c";
  original[1] = "again";
  EXPECT_EQ(moved, original);
}

TEST(OrderedMap, InsertOrAssignMovesTheValueOnce) {
  OrderedMap<int, std::unique_ptr<int>> map;
  map.insert_or_assign(1, std::make_unique<int>(1));
  // The key is now present, so this takes the assigning path, where the line above took the
  // inserting one. A value moved twice would arrive as null.
  map.insert_or_assign(1, std::make_unique<int>(2));
  ASSERT_NE(map.at(1), nullptr);
  EXPECT_EQ(*map.at(1), 2);
}

}  // namespace
}  // namespace platform
