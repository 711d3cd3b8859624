/*
 * Hands each custom track class to the sequencer's type table. A further track kind needs its
 * header included and one more call here before sequence files can name it.
 */
#include "framework/tracks/custom_tracks.hpp"

#include "framework/tracks/custom_animation/custom_animation_track.hpp"
#include "framework/tracks/event/vorsel_event_track.hpp"
#include "framework/tracks/marker/marker_track.hpp"
#include "framework/tracks/slider/slider_track.hpp"
#include "framework/tracks/text_counter/glyf_text_counter_track.hpp"
#include "framework/tracks/time_machine/time_machine_track.hpp"
#include "framework/tracks/time_scale/time_scale_track.hpp"
#include "framework/tracks/ui_text_counter/glyf_ui_text_counter_track.hpp"
#include "platform/media/sequencer/sequence_types_json.hpp"

namespace framework {

// Run this on a type table before reading sequences that use these tracks with it. The class is
// passed only as a template argument, so nothing is created here.
void RegisterCustomTracks(platform::media::SequenceTypes& types) {
  types.RegisterTrack<GlyfUITextCounterTrack>();
  types.RegisterTrack<GlyfTextCounterTrack>();
  types.RegisterTrack<SliderTrack>();
  types.RegisterTrack<TimeScaleTrack>();
  types.RegisterTrack<TimeMachineTrack>();
  types.RegisterTrack<CustomAnimationTrack>();
  types.RegisterTrack<MarkerTrack>();
  types.RegisterTrack<VorselEventTrack>();
}

}  // namespace framework
