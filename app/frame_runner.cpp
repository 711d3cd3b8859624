/*
 * Steps the host's frame loop until the frame limit or a quit request, either by fixed steps or
 * paced by the clock, and saves the final picture when one was captured.
 */
#include "app/frame_runner.hpp"

#include "app/frame_pacer.hpp"
#include "app/platform_host.hpp"
#include "platform/desktop/desktop_front_end.hpp"

namespace app {
namespace {

// The frame rate when the game sets none (a target of 0 or less), as on a phone.
constexpr int kDefaultFrameRate = 60;

}  // namespace

int RunFrames(PlatformHost& host, const std::function<bool()>& stop,
              platform::desktop::DesktopFrontEnd* frontEnd) {
  const LaunchOptions& options = host.Options();
  platform::FrameLoop& loop = host.Loop();
  const bool fixedSteps = options.headless || options.screenshot;
  FramePacer pacer;
  int frames = 0;
  // Asked only between frames: a quit raised during a frame still lets that frame finish and be
  // counted.
  auto quitting = [&] {
    return host.QuitRequested() || stop() || (frontEnd && frontEnd->QuitRequested());
  };
  while ((!options.frames || frames < *options.frames) && !quitting()) {
    const int fps = loop.TargetFrameRate() > 0 ? loop.TargetFrameRate() : kDefaultFrameRate;
    // With a limit of 3 this holds when 2 frames are done. A run that quits earlier never turns
    // capture on.
    const bool last = options.frames && frames + 1 == *options.frames;
    if (frontEnd) {
      frontEnd->SetCapture(last && options.screenshot);
      frontEnd->BeginFrame();
    }
    if (fixedSteps) loop.WaitForOutsideWork(kHeadlessWorkWait);
    loop.Step(fixedSteps ? 1.0 / fps : pacer.WaitForNextFrame(fps));
    if (frontEnd) frontEnd->EndFrame();
    ++frames;
  }
  if (frontEnd && options.screenshot && frontEnd->LastFrame()) {
    frontEnd->LastFrame()->SavePng(*options.screenshot);
  }
  return frames;
}

}  // namespace app
