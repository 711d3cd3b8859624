/*
 * Smooths the unscaled frame time and formats it with a font size taken from the screen's height.
 */
#include "screenflow/installer/fps.hpp"

#include <fmt/format.h>

#include "platform/engine/engine.hpp"
#include "platform/input/screen.hpp"

namespace screenflow {

void Fps::Update() {
  const auto frame = static_cast<float>(GetGameObject().GetEngine().Loop().UnscaledDeltaTime());
  // Moves a tenth of the way to the newest frame: from 0, frames of 0.02 give 0.002, then 0.0038.
  deltaTime += (frame - deltaTime) * 0.1f;
}

Fps::Label Fps::GetLabel() const {
  const platform::input::Screen& screen = platform::input::Screen::Current();
  const auto width = static_cast<float>(screen.Width());
  const auto height = static_cast<float>(screen.Height());
  return {{0, 0, width, height},
          screen.Height() * 2 / 100,
          c,
          fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime)};
}

}  // namespace screenflow
