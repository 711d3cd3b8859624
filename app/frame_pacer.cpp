/*
 * Sleeps to a deadline that advances by whole periods, so a slightly late wake-up shortens the
 * next sleep instead of shifting the schedule.
 */
#include "app/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace app {

FramePacer::FramePacer() : frameStart_(Clock::now()), deadline_(frameStart_) {}

double FramePacer::WaitForNextFrame(int framesPerSecond) {
  // A rate of 0 or less counts as 1, which keeps the division finite.
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1)));
  deadline_ += period;
  const auto now = Clock::now();
  if (now > deadline_ + period) deadline_ = now;
  std::this_thread::sleep_until(deadline_);
  const auto start = Clock::now();
  const double seconds = std::chrono::duration<double>(start - frameStart_).count();
  frameStart_ = start;
  return std::min(seconds, kMaxFrameSeconds);
}

}  // namespace app
