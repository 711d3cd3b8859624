/*
 * Steps the frame loop until a stretch of time has passed or a condition holds.
 */
#include "platform/core/testing/test_loop.hpp"

#include <chrono>

namespace platform {

void TestLoop::RunFor(double seconds, double frame) {
  const std::int64_t end = Nanoseconds(UnscaledTime() + seconds);
  while (Nanoseconds(UnscaledTime()) < end) Step(frame);
}

bool TestLoop::RunUntil(const std::function<bool()>& done, int maxFrames, double frame) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step(frame);
    // Testing again after the step keeps a condition met by this very frame from waiting for
    // outside work.
    if (!done()) WaitForOutsideWork(std::chrono::seconds(30));
  }
  return done();
}

}  // namespace platform
