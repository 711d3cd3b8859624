#pragma once

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// Every frame, for each active clip: switches the bound animation component on and starts the
// clip's animation (at its start time, wrap mode and speed; by a 0.5 s cross-fade or at once)
// unless it is playing already, so a clip starts it once.
class CustomAnimationMixerBehaviour final : public platform::media::PlayableBehaviour {
 public:
  void ProcessFrame(const platform::media::Playable& playable,
                    const platform::media::FrameInfo& info, platform::Object* binding) override;
};

}  // namespace framework
