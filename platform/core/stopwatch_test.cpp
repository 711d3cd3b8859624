/*
 * Drives a stopwatch from a manual clock, so each expected time is an exact sum of the advances
 * made while it was running.
 */
#include "platform/core/stopwatch.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Stopwatch, AddsUpRunningTimeOnly) {
  auto clock = std::make_shared<ManualMonotonicClock>();
  Stopwatch watch(clock);
  clock->Advance(1000);
  EXPECT_FALSE(watch.IsRunning());
  EXPECT_EQ(watch.ElapsedMilliseconds(), 0);

  watch.Start();
  clock->Advance(100);
  watch.Start();  // already running: keeps its start
  clock->Advance(20);
  EXPECT_EQ(watch.ElapsedMilliseconds(), 120);
  watch.Stop();
  watch.Stop();
  // Stopped time is left out: these 500 never show, and the next run adds its 5 to the kept 120.
  clock->Advance(500);
  EXPECT_EQ(watch.ElapsedMilliseconds(), 120);
  watch.Start();
  clock->Advance(5);
  EXPECT_TRUE(watch.IsRunning());
  EXPECT_EQ(watch.ElapsedMilliseconds(), 125);

  // Restart drops the 125 and keeps running, whereas Reset below also stops, so the second 7 is
  // not counted.
  watch.Restart();
  EXPECT_TRUE(watch.IsRunning());
  EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
  clock->Advance(7);
  EXPECT_EQ(watch.ElapsedMilliseconds(), 7);
  watch.Reset();
  EXPECT_FALSE(watch.IsRunning());
  clock->Advance(7);
  EXPECT_EQ(watch.ElapsedMilliseconds(), 0);

  auto started = Stopwatch::StartNew(clock);
  clock->Advance(3);
  EXPECT_EQ(started.ElapsedMilliseconds(), 3);
}

}  // namespace
}  // namespace platform
