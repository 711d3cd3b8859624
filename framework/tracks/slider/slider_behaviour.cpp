/*
 * Each processed frame turns the clip's progress into a value and writes it to the bound slider.
 */
#include "framework/tracks/slider/slider_behaviour.hpp"

#include "framework/tracks/clip_progress.hpp"
#include "platform/ui/controls/slider.hpp"

namespace framework {

void SliderBehaviour::ProcessFrame(const platform::media::Playable& playable,
                                   const platform::media::FrameInfo& /*info*/,
                                   platform::Object* binding) {
  auto* slider = dynamic_cast<platform::ui::Slider*>(binding);
  if (slider == nullptr) return;
  const double progress = ClipProgress(curveType, curve, playable);
  // From 2 to 6 at progress 0.25 this gives 3; an end below the start moves the slider down.
  slider->SetValue(startValue + (endValue - startValue) * static_cast<float>(progress));
}

}  // namespace framework
