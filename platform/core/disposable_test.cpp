/*
 * Follows a release action through a move, a replacement and repeated disposal, counting its runs.
 */
#include "platform/core/disposable.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace platform {
namespace {

TEST(Disposable, RunsOnceAndMovesOwnership) {
  int runs = 0;
  Disposable a([&] { ++runs; });
  Disposable b = std::move(a);
  EXPECT_TRUE(a.IsDisposed());
  a.Dispose();
  EXPECT_EQ(0, runs);
  b = Disposable([&] { runs += 10; });  // replacing disposes the old one
  EXPECT_EQ(1, runs);
  b.Dispose();
  b.Dispose();
  // 1 from the first action plus 10 from the second; the repeated Dispose adds nothing.
  EXPECT_EQ(11, runs);
}

}  // namespace
}  // namespace platform
