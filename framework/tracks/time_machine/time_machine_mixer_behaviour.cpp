/*
 * Each frame walks the mixer's inputs in index order and acts on the time-machine clips that have
 * weight, have not executed and meet their condition. The track fills in the director and the
 * marker table before the first frame, and jumps read both.
 */
#include "framework/tracks/time_machine/time_machine_mixer_behaviour.hpp"

#include <stdexcept>

#include "framework/tracks/time_machine/time_machine_behaviour.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/media/sequencer/playable.hpp"

namespace framework {

void TimeMachineMixerBehaviour::ProcessFrame(const platform::media::Playable& playable,
                                             const platform::media::FrameInfo& /*info*/,
                                             platform::Object* /*binding*/) {
  for (int i = 0; i < playable.GetInputCount(); ++i) {
    const platform::media::Playable& input = playable.GetInput(i);
    auto* clip = input.GetBehaviour<TimeMachineBehaviour>();
    // Only a pause sets clipExecuted, so a jump clip acts in every frame in which it has weight.
    if (clip == nullptr || input.GetWeight() <= 0 || clip->clipExecuted) continue;
    if (!clip->ConditionMet()) continue;
    switch (clip->action) {
      case TimeMachineAction::JumpToTime:
        director->SetTime(clip->timeToJumpTo);
        break;
      case TimeMachineAction::JumpToMarker: {
        auto marker = markerClips.find(clip->markerToJumpTo);
        if (marker == markerClips.end()) {
          // Throwing here also leaves the inputs after this one unprocessed for the frame.
          throw std::out_of_range("No marker clip is labelled '" + clip->markerToJumpTo + "'");
        }
        director->SetTime(marker->second);
        break;
      }
      case TimeMachineAction::Pause:
        clip->clipExecuted = true;
        break;
      case TimeMachineAction::Marker:
        break;
    }
  }
}

}  // namespace framework
