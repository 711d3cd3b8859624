/*
 * Picks whether the canvas scaler matches width or height by comparing the display's ratio with
 * the standard of its orientation.
 */
#include "screenflow/layout/scale_screen_ratio.hpp"

#include "platform/input/screen.hpp"
#include "platform/ui/core/canvas_scaler.hpp"

namespace screenflow {

void ScaleScreenRatio::SetCanvasScaler() {
  const platform::input::Screen* screen = platform::input::Screen::TryCurrent();
  auto* scaler = GetComponent<platform::ui::CanvasScaler>();
  if (screen == nullptr || scaler == nullptr) return;
  const bool landscape = screen->Width() > screen->Height();
  const float standard = landscape ? LandscapeStandardScreenRatio : PortraitStandardScreenRatio;
  const platform::input::Resolution resolution = screen->CurrentResolution();
  // Converted before dividing, as integer division would turn 1080 / 1920 into 0.
  const float ratio = static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
  // A ratio exactly at the standard matches height.
  scaler->SetMatchWidthOrHeight(ratio < standard ? 0 : 1);
}

}  // namespace screenflow
