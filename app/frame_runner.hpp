#pragma once

#include <functional>

namespace app {

class PlatformHost;

// Runs the host's frames: as many as the launch options ask, stopping early when the application
// or `stop` asks to quit. Headless, each frame lasts one period of the target frame rate and the
// next follows at once; otherwise frames are paced in real time. Gives the frames run.
int RunFrames(PlatformHost& host, const std::function<bool()>& stop);

}  // namespace app
