/*
 * Checks walking sequences in step: where a loose and a strict walk end, that the pairs refer to
 * the sources, and that nothing is computed before enumeration. The two collecting helpers turn a
 * lazy result into a vector that can be compared.
 */
#include "framework/collections/iter_tools.hpp"

#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace framework {
namespace {

// A loop is used because the view's end is a sentinel of another type than its iterator, which the
// iterator-pair constructor of std::vector does not take.
template <class Range>
auto Collect(Range&& range) {
  std::vector<std::ranges::range_value_t<Range>> out;
  for (auto&& item : range) out.push_back(item);
  return out;
}

using Pairs = std::vector<std::pair<int, std::string>>;

// The zipped pairs hold references, so they are copied into pairs that own their values.
template <class Range>
Pairs CollectPairs(Range&& range) {
  Pairs out;
  for (auto [number, text] : range) out.emplace_back(number, text);
  return out;
}

// These outlive every view below, which matters because a view only refers to sources passed as
// lvalues.
const std::vector<int> numbers{1, 2, 3};
const std::vector<std::string> letters{"a", "b"};

TEST(IterTools, ZipStopsAtTheShorterSequence) {
  EXPECT_EQ(CollectPairs(IterTools::Zip(numbers, letters)), (Pairs{{1, "a"}, {2, "b"}}));
  EXPECT_EQ(CollectPairs(IterTools::Zip(std::vector<int>{1}, letters)), (Pairs{{1, "a"}}));
  EXPECT_TRUE(CollectPairs(IterTools::Zip(std::vector<int>{}, letters)).empty());
}

TEST(IterTools, ZipPairsReferToTheSourceElements) {
  std::vector<int> counts{0, 0};
  std::list<int> steps{5, 7};
  // The binding copies the pair, but its members are references, so `count += step` writes into
  // `counts`: 0 + 5 and 0 + 7.
  for (auto [count, step] : IterTools::Zip(counts, steps)) count += step;
  EXPECT_EQ(counts, (std::vector<int>{5, 7}));
}

TEST(IterTools, ZipIsLazyAndStartsOverOnEveryEnumeration) {
  int calls = 0;
  auto sums = IterTools::Zip(numbers, std::vector<int>{10, 20, 30, 40}, [&](int a, int b) {
    ++calls;
    return a + b;
  });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Collect(sums), (std::vector<int>{11, 22, 33}));
  EXPECT_EQ(Collect(sums), (std::vector<int>{11, 22, 33}));
  // The selector runs at each dereference and its results are not kept: three sums per walk, two
  // walks. The unmatched 40 costs no call.
  EXPECT_EQ(calls, 6);
}

TEST(IterTools, ZipOfThreeStopsAtTheShortest) {
  auto joined =
      IterTools::Zip(numbers, letters, std::vector<char>{'x', 'y', 'z'},
                     [](int n, const std::string& s, char c) { return std::to_string(n) + s + c; });
  EXPECT_EQ(Collect(joined), (std::vector<std::string>{"1ax", "2by"}));
}

TEST(IterTools, StrictZipFailsAfterTheCommonPartWhenLengthsDiffer) {
  // Both orders are tried, since the mismatch must be found whether the first or the second source
  // runs out early.
  for (bool firstLonger : {true, false}) {
    Pairs seen;
    try {
      if (firstLonger) {
        for (auto [n, s] : IterTools::StrictZip(numbers, letters)) seen.emplace_back(n, s);
      } else {
        for (auto [s, n] : IterTools::StrictZip(letters, numbers)) seen.emplace_back(n, s);
      }
      ADD_FAILURE() << "no failure";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "The number of items is different");
    }
    // The failure comes from the step after the second pair, when one of two sources has ended, so
    // the loop body has already seen both pairs.
    EXPECT_EQ(seen, (Pairs{{1, "a"}, {2, "b"}}));
  }
}

TEST(IterTools, StrictZipOfEqualLengthsCompletes) {
  // Two empty sources end together at the very first check, which counts as equal lengths.
  EXPECT_TRUE(
      CollectPairs(IterTools::StrictZip(std::vector<int>{}, std::vector<std::string>{})).empty());
  EXPECT_EQ(Collect(IterTools::StrictZip(numbers, numbers, [](int a, int b) { return a * b; })),
            (std::vector<int>{1, 4, 9}));
}

}  // namespace
}  // namespace framework
