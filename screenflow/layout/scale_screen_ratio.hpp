#pragma once

#include "platform/engine/component.hpp"

namespace screenflow {

// On a canvas with a canvas scaler: when created, scales the UI by height on a display at least
// as wide as the standard ratio (width / height) of its orientation, by width on a narrower one.
class ScaleScreenRatio : public platform::Component {
 public:
  static constexpr float LandscapeStandardScreenRatio = 1.8f;
  static constexpr float PortraitStandardScreenRatio = 0.56f;

  void Awake() override { SetCanvasScaler(); }

 private:
  void SetCanvasScaler();
};

}  // namespace screenflow
