/*
 * Checks the small map and queue helpers on the cases where the key, the source or the head is
 * absent, as well as on the plain ones.
 */
#include "framework/collections/dictionary_extensions.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <queue>
#include <string>
#include <unordered_map>

#include "framework/collections/collection_extensions.hpp"
#include "framework/collections/dictionary_extension.hpp"

namespace framework {
namespace {

TEST(DictionaryExtensions, GetOrAddCallsTheFactoryOnlyForAMissingKey) {
  std::unordered_map<std::string, std::shared_ptr<int>> cache;
  int calls = 0;
  // Each result carries the number of the call that made it, so a 1 read later shows that the
  // first result was kept.
  auto factory = [&] { return std::make_shared<int>(++calls); };
  auto& first = DictionaryExtensions::GetOrAdd(cache, "level", factory);
  auto& second = DictionaryExtensions::GetOrAdd(cache, "level", factory);
  EXPECT_EQ(calls, 1);
  // Equal addresses show that a reference to the stored entry comes back, not a copy of it.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(*second, 1);
  EXPECT_EQ(cache.size(), 1u);
}

TEST(DictionaryExtension, CopyIsIndependentOfTheSource) {
  const std::unordered_map<std::string, int> source{{"coins", 10}};
  auto copy = DictionaryExtension::Copy(source);
  copy["gems"] = 1;
  EXPECT_EQ(source.size(), 1u);
  EXPECT_EQ(copy.size(), 2u);
  using Map = std::unordered_map<std::string, int>;
  // Map has to be named here, because it cannot be deduced from a bare nullptr.
  EXPECT_TRUE(DictionaryExtension::Copy<Map>(nullptr).empty());
}

TEST(CollectionExtensions, DequeueOrDefaultTakesTheHeadOrGivesTheDefault) {
  std::queue<int> queue;
  EXPECT_EQ(CollectionExtensions::DequeueOrDefault(queue), 0);
  EXPECT_TRUE(queue.empty());
  queue.push(4);
  queue.push(5);
  EXPECT_EQ(CollectionExtensions::DequeueOrDefault(queue), 4);
  EXPECT_EQ(queue.size(), 1u);
  std::queue<std::shared_ptr<int>> popups;
  // For pointers T{} is null, so a caller cannot tell an empty queue from a stored null.
  EXPECT_EQ(CollectionExtensions::DequeueOrDefault(popups), nullptr);
}

}  // namespace
}  // namespace framework
