/*
 * Each processed frame turns the clip's progress into a rounded value, which goes first to the
 * bound text and then to the listeners.
 */
#include "framework/tracks/ui_text_counter/glyf_ui_text_counter_behaviour.hpp"

#include <cmath>

#include "framework/tracks/clip_progress.hpp"
#include "framework/tracks/counter_format.hpp"
#include "platform/ui/text/text.hpp"

namespace framework {

void GlyfUITextCounterBehaviour::ProcessFrame(const platform::media::Playable& playable,
                                              const platform::media::FrameInfo& /*info*/,
                                              platform::Object* binding) {
  auto* text = dynamic_cast<platform::ui::Text*>(binding);
  // Without a UI text bound, the listeners are not called either.
  if (text == nullptr) return;
  const double frameTime = FrameLoopOf(playable).DeltaTime();
  const double progress = ClipProgress(curveType, curve, playable, frameTime * 0.5);
  const float raw = startValue + (endValue - startValue) * static_cast<float>(progress);
  // Scaling by 1000 keeps three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
  // Listeners get this rounded value, not the raw one.
  const auto value = static_cast<float>(std::nearbyint(static_cast<double>(raw) * 1000) / 1000);
  text->SetText(CounterFormat::Format(format, value));
  onUpdate->Invoke(value);
}

}  // namespace framework
