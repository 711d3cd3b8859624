/*
 * Computes the scale for the canvas on the same object. Setters store their value and call Apply;
 * the canvas then asks back through ComputeScaleFactor, or uses its own factor while this scaler
 * is disabled.
 */
#include "platform/ui/core/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input/screen.hpp"
#include "platform/ui/core/canvas.hpp"

namespace platform::ui {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  uiScaleMode = mode;
  Apply();
}

void CanvasScaler::SetScaleFactor(float value) {
  scaleFactor = value;
  Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 value) {
  referenceResolution = value;
  Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  screenMatchMode = mode;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
  matchWidthOrHeight = std::clamp(value, 0.0f, 1.0f);
  Apply();
}

float CanvasScaler::ComputeScaleFactor(const input::Screen& screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Guards the divisions below; the later check keeps zero out of the logarithms.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float w = static_cast<float>(screen.Width()) / referenceResolution.x;
  const float h = static_cast<float>(screen.Height()) / referenceResolution.y;
  if (w <= 0 || h <= 0) return 1;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(w, h);
    case ScreenMatchMode::Shrink:
      return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at a match of 0.5 give 2 ^ 0 = 1,
  // where a plain average would give 1.25.
  const float logWidth = std::log2(w);
  const float logHeight = std::log2(h);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void CanvasScaler::Apply() {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->ApplyScreenLayout();
}

}  // namespace platform::ui
