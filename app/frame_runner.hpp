#pragma once

#include <chrono>
#include <functional>

namespace app {

class PlatformHost;

inline constexpr std::chrono::seconds kHeadlessWorkWait{5};

// Runs the host's frames: as many as the launch options ask, stopping early when the application
// or `stop` asks to quit. Headless, each frame lasts one period of the target frame rate and the
// next follows at once, unless work outside the main thread (table parsing, a transfer) is under
// way: then it waits for that work's result first (at most kHeadlessWorkWait), so game time does
// not run ahead of the work as fast as the machine steps frames. Otherwise frames are paced in
// real time. Gives the frames run.
int RunFrames(PlatformHost& host, const std::function<bool()>& stop);

}  // namespace app
