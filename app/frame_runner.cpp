#include "app/frame_runner.hpp"

#include "app/frame_pacer.hpp"
#include "app/platform_host.hpp"

namespace app {
namespace {

// The frame rate when the game sets none (a target of 0 or less), as on a phone.
constexpr int kDefaultFrameRate = 60;

}  // namespace

int RunFrames(PlatformHost& host, const std::function<bool()>& stop) {
  const LaunchOptions& options = host.Options();
  platform::FrameLoop& loop = host.Loop();
  FramePacer pacer;
  int frames = 0;
  while ((!options.frames || frames < *options.frames) && !host.QuitRequested() && !stop()) {
    const int fps = loop.TargetFrameRate() > 0 ? loop.TargetFrameRate() : kDefaultFrameRate;
    if (options.headless) loop.WaitForOutsideWork(kHeadlessWorkWait);
    loop.Step(options.headless ? 1.0 / fps : pacer.WaitForNextFrame(fps));
    ++frames;
  }
  return frames;
}

}  // namespace app
