#pragma once

#include "platform/media/sequencer/sequence_types.hpp"

namespace framework {

// Lets sequence files name the framework's eight track kinds (GlyfUITextCounterTrack,
// GlyfTextCounterTrack, SliderTrack, TimeScaleTrack, TimeMachineTrack, CustomAnimationTrack,
// MarkerTrack, VorselEventTrack).
void RegisterCustomTracks(platform::media::SequenceTypes& types);

}  // namespace framework
