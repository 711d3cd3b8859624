/*
 * Builds the track's mixer in one pass over the clips, which also gives each time-machine clip its
 * display name. Marker starts are copied into the mixer now, so moving a clip later does not
 * change where this mixer jumps.
 */
#include "framework/tracks/time_machine/time_machine_track.hpp"

#include "framework/tracks/counter_format.hpp"
#include "framework/tracks/time_machine/time_machine_mixer_behaviour.hpp"

namespace framework {

std::unique_ptr<platform::media::PlayableBehaviour> TimeMachineTrack::CreateTrackMixer(
    platform::media::Director& director, int /*inputCount*/) {
  auto mixer = std::make_unique<TimeMachineMixerBehaviour>();
  // The mixer only borrows the director, which must outlive it.
  mixer->director = &director;
  for (platform::media::SequenceClip& clip : Clips()) {
    const auto* asset = clip.AssetAs<TimeMachineClip>();
    if (asset == nullptr) continue;
    switch (asset->action) {
      case TimeMachineAction::Marker:
        clip.SetDisplayName("\u25CF " + asset->markerLabel);
        // emplace keeps an existing entry, so of two clips with the same label the first in clip
        // order wins.
        mixer->markerClips.emplace(asset->markerLabel, clip.Start());
        break;
      case TimeMachineAction::JumpToTime:
        clip.SetDisplayName("\u21A9 " + CounterFormat::ToText(asset->timeToJumpTo));
        break;
      case TimeMachineAction::JumpToMarker:
        clip.SetDisplayName("\u21A9\uFE0E  " + asset->markerToJumpTo);
        break;
      case TimeMachineAction::Pause:
        clip.SetDisplayName("||");
        break;
    }
  }
  return mixer;
}

}  // namespace framework
