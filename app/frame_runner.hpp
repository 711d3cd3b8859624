#pragma once

#include <chrono>
#include <functional>

namespace platform::desktop {
class DesktopFrontEnd;
}

namespace app {

class PlatformHost;

inline constexpr std::chrono::seconds kHeadlessWorkWait{5};

// Runs the host's frames: as many as the launch options ask, stopping early when the application,
// the window or `stop` asks to quit. Headless, and when a screenshot is asked for, each frame
// lasts one period of the target frame rate and the next follows at once, unless work outside the
// main thread (table parsing, a transfer) is under way: then it waits for that work's result first
// (at most kHeadlessWorkWait), so game time does not run ahead of the work as fast as the machine
// steps frames. Otherwise frames are paced in real time. With a front end, each frame is framed by
// its BeginFrame and EndFrame, and the last one's pixels are written to the screenshot file when
// one is asked for. Gives the frames run.
int RunFrames(PlatformHost& host, const std::function<bool()>& stop,
              platform::desktop::DesktopFrontEnd* frontEnd = nullptr);

}  // namespace app
