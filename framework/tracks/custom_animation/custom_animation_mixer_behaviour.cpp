/*
 * Looks up each weighted clip's animation by name among the bound component's states and starts it
 * there. No record of started clips is kept: the state's own enabled flag is what prevents a
 * restart on the next frame.
 */
#include "framework/tracks/custom_animation/custom_animation_mixer_behaviour.hpp"

#include "framework/tracks/custom_animation/custom_animation_behaviour.hpp"
#include "platform/media/animation/animation.hpp"
#include "platform/media/sequencer/playable.hpp"

namespace framework {

void CustomAnimationMixerBehaviour::ProcessFrame(const platform::media::Playable& playable,
                                                 const platform::media::FrameInfo& /*info*/,
                                                 platform::Object* binding) {
  auto* animation = dynamic_cast<platform::media::Animation*>(binding);
  // An empty binding or an object of another type ends up here as null.
  if (animation == nullptr) return;
  for (int i = 0; i < playable.GetInputCount(); ++i) {
    const platform::media::Playable& input = playable.GetInput(i);
    const auto* clip = input.GetBehaviour<CustomAnimationBehaviour>();
    if (clip == nullptr || input.GetWeight() <= 0) continue;
    // Comes before the name search, so the component is switched on even when no state has the
    // clip's name.
    animation->SetEnabled(true);
    for (const auto& state : animation->States()) {
      if (state->Name() != clip->animationName || state->Enabled()) continue;
      state->SetTime(clip->startTime);
      state->SetWrapMode(clip->wrapMode);
      if (clip->crossFade) {
        animation->CrossFade(state->Name(), 0.5f);
      } else {
        animation->Play(state->Name());
      }
      state->SetSpeed(clip->speed);
    }
  }
}

}  // namespace framework
