/*
 * Watches pointer presses on every frame update and switches the screen canvas on the third quick
 * one in a row.
 */
#include "metagame_screens/cheat/new_creative_service.hpp"

#include "metagame_screens/cheat/ui_canvas_switch.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/observable_timers.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"

namespace metagame_screens {

void NewCreativeService::Initialize() {
  subscription_ = platform::EveryUpdate()
                      .Where([](std::int64_t) {
                        return platform::input::Input::Current().GetMouseButtonDown(0);
                      })
                      .Subscribe([this](std::int64_t) { OnMouseDown(); });
}

void NewCreativeService::OnMouseDown() {
  const double now = platform::FrameLoop::Current().UnscaledTime();
  // The gap is measured from the previous press, not the first: presses at 0, 0.3 and 0.6 s count
  // 1, 2, 3 and switch the UI. The count then returns to 0, so a fourth quick press starts a new
  // series.
  if (now - lastTimeCheck < 0.4) {
    if (++tapCheckCount >= 3) {
      OnTripleClick();
      tapCheckCount = 0;
    }
  } else {
    tapCheckCount = 1;
  }
  lastTimeCheck = now;
}

void NewCreativeService::OnTripleClick() {
  if (!EnableTripleTap) return;
  platform::Engine* engine = platform::Engine::TryCurrent();
  if (engine == nullptr) return;
  if (auto* canvas = FindScreenCanvas(*engine)) canvas->SetEnabled(!canvas->Enabled());
}

}  // namespace metagame_screens
