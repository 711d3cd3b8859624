#pragma once

#include <memory>
#include <string>

#include "framework/tracks/ui_text_counter/text_counter_event.hpp"
#include "framework/tracks/vorsel_curve.hpp"
#include "platform/core/reflect.hpp"
#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// Counts a UI text (platform::ui::Text) from `startValue` to `endValue` while its clip is active:
// the value, rounded to 3 decimals (halves to even), fills `format` and goes to `onUpdate`.
class GlyfUITextCounterBehaviour : public platform::media::PlayableBehaviour {
 public:
  float startValue = 0;
  float endValue = 0;
  VorselCurve curveType = VorselCurve::Linear;
  float curve = 0;
  std::string format = "{0}";
  // Shared by the clip's template and every play made from it.
  std::shared_ptr<TextCounterEvent> onUpdate = std::make_shared<TextCounterEvent>();

  void ProcessFrame(const platform::media::Playable& playable,
                    const platform::media::FrameInfo& info, platform::Object* binding) override;
};
REFLECT(GlyfUITextCounterBehaviour, startValue, endValue, curveType, curve, format);

}  // namespace framework
