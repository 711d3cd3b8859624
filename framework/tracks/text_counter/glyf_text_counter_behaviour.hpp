#pragma once

#include <string>

#include "framework/tracks/vorsel_curve.hpp"
#include "platform/core/reflect.hpp"
#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// Counts a world-space text (platform::ui::TextMesh) in whole numbers from `startValue` to
// `endValue` while its clip is active: the value, rounded with halves to even, fills `format`.
class GlyfTextCounterBehaviour : public platform::media::PlayableBehaviour {
 public:
  int startValue = 0;
  int endValue = 0;
  VorselCurve curveType = VorselCurve::Linear;
  float curve = 0;
  std::string format = "{0}";

  void ProcessFrame(const platform::media::Playable& playable,
                    const platform::media::FrameInfo& info, platform::Object* binding) override;
};
REFLECT(GlyfTextCounterBehaviour, startValue, endValue, curveType, curve, format);

}  // namespace framework
