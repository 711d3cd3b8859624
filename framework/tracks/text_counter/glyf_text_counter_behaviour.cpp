/*
 * Each processed frame turns the clip's progress into a whole number and writes it, formatted, to
 * the bound text.
 */
#include "framework/tracks/text_counter/glyf_text_counter_behaviour.hpp"

#include <cmath>

#include "framework/tracks/clip_progress.hpp"
#include "framework/tracks/counter_format.hpp"
#include "platform/ui/text/text_mesh.hpp"

namespace framework {

void GlyfTextCounterBehaviour::ProcessFrame(const platform::media::Playable& playable,
                                            const platform::media::FrameInfo& /*info*/,
                                            platform::Object* binding) {
  auto* text = dynamic_cast<platform::ui::TextMesh*>(binding);
  // A binding that is null or of another type leaves the frame without effect.
  if (text == nullptr) return;
  const double frameTime = FrameLoopOf(playable).DeltaTime();
  const double progress = ClipProgress(curveType, curve, playable, frameTime * 0.5);
  const float value = static_cast<float>(startValue) +
                      static_cast<float>(endValue - startValue) * static_cast<float>(progress);
  // From 0 to 5 at progress 0.5 the value is 2.5, which shows as 2; at progress 0.7 it is 3.5,
  // which shows as 4.
  text->SetText(CounterFormat::Format(format, static_cast<int>(std::nearbyint(value))));
}

}  // namespace framework
