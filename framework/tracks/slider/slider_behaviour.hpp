#pragma once

#include "framework/tracks/vorsel_curve.hpp"
#include "platform/core/reflect.hpp"
#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// Moves a UI slider's value from `startValue` to `endValue` while its clip is active.
class SliderBehaviour : public platform::media::PlayableBehaviour {
 public:
  float startValue = 0;
  float endValue = 0;
  VorselCurve curveType = VorselCurve::Linear;
  float curve = 0;

  void ProcessFrame(const platform::media::Playable& playable,
                    const platform::media::FrameInfo& info, platform::Object* binding) override;
};
REFLECT(SliderBehaviour, startValue, endValue, curveType, curve);

}  // namespace framework
