/*
 * Runs GachaItemWithTimer on a stepped loop with a seeded random source and records which items
 * were shown and which one completed the roll. Roll starts a timer and steps frames until
 * something completes; the tests then check the number of cycles, the final item and that the
 * timer is quiet afterwards.
 */
#include "metagame/ui/tavex_extension.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/testing/test_loop.hpp"

namespace metagame {
namespace {

class GachaTest : public ::testing::Test {
 protected:
  // Rolls over three items until the roll completes (at most 5 s).
  void Roll(float cooldown, int finalIndex) {
    // The running timer keeps references to timer and random, so both are fixture members that
    // outlive this call.
    TavexExtension::GachaItemWithTimer<std::string>(
        items, timer, [this](const std::string& item) { completed.push_back(item); },
        [this](const std::string& item) { shown.push_back(item); }, random, cooldown, 0.5f,
        finalIndex);
    for (int i = 0; i < 300 && completed.empty(); ++i) loop.Step(platform::TestLoop::kFrame);
  }

  platform::TestLoop loop;
  platform::SeededRandom random{7};
  std::vector<std::string> items{"a", "b", "c"};
  platform::Disposable timer;
  std::vector<std::string> shown;
  std::vector<std::string> completed;
};

TEST_F(GachaTest, ShowsARandomItemEachCycleAndCompletesWithTheFinalOne) {
  Roll(1.0f, 2);
  // The cooldown goes from 1 to 0.5 on the first tick and to 0 on the second; the third finds it
  // spent and completes.
  EXPECT_EQ(shown.size(), 3u);  // at 0 s, 0.5 s and 1 s
  EXPECT_EQ(completed, (std::vector<std::string>{"c"}));
  for (int i = 0; i < 120; ++i) loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(shown.size(), 3u);  // the timer has stopped
}

TEST_F(GachaTest, WithoutCooldownItCompletesOnTheFirstTick) {
  // Index -1 asks for a random final item, so the test can only check that it is one of the three.
  Roll(0.0f, -1);
  EXPECT_EQ(shown.size(), 1u);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_NE(std::find(items.begin(), items.end(), completed[0]), items.end());
}

TEST_F(GachaTest, ANewRollReplacesTheRunningOne) {
  TavexExtension::GachaItemWithTimer<std::string>(
      items, timer, [this](const std::string&) { completed.push_back("first"); }, nullptr, random,
      10.0f, 0.5f, 0);
  Roll(0.5f, 1);
  for (int i = 0; i < 120; ++i) loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(completed, (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace metagame
