/*
 * Finds the game object behind the track's binding and stores it in the track's event clips. This
 * has to happen before the clips create their behaviours, because each behaviour copies the target
 * when it is made.
 */
#include "framework/tracks/event/vorsel_event_track.hpp"

#include "framework/tracks/event/vorsel_event_mixer_behaviour.hpp"
#include "platform/media/sequencer/director.hpp"

namespace framework {

std::unique_ptr<platform::media::PlayableBehaviour> VorselEventTrack::CreateTrackMixer(
    platform::media::Director& director, int /*inputCount*/) {
  platform::Object* binding = director.GetBinding(*this);
  platform::GameObject* target = dynamic_cast<platform::GameObject*>(binding);
  if (auto* component = dynamic_cast<platform::Component*>(binding)) {
    target = &component->GetGameObject();
  }
  for (platform::media::SequenceClip& clip : Clips()) {
    // The target may be null; a clip with a real key then throws when it is entered.
    if (auto* asset = clip.AssetAs<VorselEventClip>()) asset->TrackTargetObject = target;
  }
  return std::make_unique<VorselEventMixerBehaviour>();
}

}  // namespace framework
