/*
 * Writes the clip's scale to the frame loop on each processed frame, and writes 1 when the clip
 * pauses.
 */
#include "framework/tracks/time_scale/time_scale_behaviour.hpp"

#include "framework/tracks/clip_progress.hpp"

namespace framework {

void TimeScaleBehaviour::ProcessFrame(const platform::media::Playable& playable,
                                      const platform::media::FrameInfo& /*info*/,
                                      platform::Object* /*binding*/) {
  FrameLoopOf(playable).SetTimeScale(timeScale);
}

void TimeScaleBehaviour::OnBehaviourPause(const platform::media::Playable& playable,
                                          const platform::media::FrameInfo& /*info*/) {
  // The reset is to 1, not to whatever scale was set before the clip began.
  FrameLoopOf(playable).SetTimeScale(1);
}

}  // namespace framework
