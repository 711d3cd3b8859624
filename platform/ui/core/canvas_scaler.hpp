#pragma once

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"

namespace platform::input {
class Screen;
}

namespace platform::ui {

// Sets the scale factor of the root canvas on its object, so that UI authored for a reference
// resolution fits screens of other sizes. With ScaleWithScreenSize and MatchWidthOrHeight the
// scale is 2 ^ lerp(log2(screen width / reference width), log2(screen height / reference height),
// matchWidthOrHeight): 0 fits the width, 1 the height.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode UiScaleMode() const noexcept { return uiScaleMode; }
  void SetUiScaleMode(ScaleMode mode);
  float ScaleFactor() const noexcept { return scaleFactor; }
  void SetScaleFactor(float value);
  Vector2 ReferenceResolution() const noexcept { return referenceResolution; }
  void SetReferenceResolution(Vector2 value);
  ScreenMatchMode GetScreenMatchMode() const noexcept { return screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  float MatchWidthOrHeight() const noexcept { return matchWidthOrHeight; }
  // Clamped to 0..1.
  void SetMatchWidthOrHeight(float value);

  float ComputeScaleFactor(const input::Screen& screen) const;

  void OnEnable() override { Apply(); }
  void OnDisable() override { Apply(); }

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<CanvasScaler>);

  void Apply();

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
};

REFLECT(CanvasScaler, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode,
        matchWidthOrHeight);

}  // namespace platform::ui
