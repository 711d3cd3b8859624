#pragma once

#include "platform/core/reflect.hpp"
#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// Holds the global time scale at `timeScale` while its clip is active, and sets it back to 1 when
// the clip stops playing (the play head leaves it, or the sequence pauses or stops).
class TimeScaleBehaviour : public platform::media::PlayableBehaviour {
 public:
  float timeScale = 1;

  void ProcessFrame(const platform::media::Playable& playable,
                    const platform::media::FrameInfo& info, platform::Object* binding) override;
  void OnBehaviourPause(const platform::media::Playable& playable,
                        const platform::media::FrameInfo& info) override;
};
REFLECT(TimeScaleBehaviour, timeScale);

}  // namespace framework
