#pragma once

#include "platform/core/reflect.hpp"
#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// A marker clip only marks a span of the sequence.
class MarkerBehaviour : public platform::media::PlayableBehaviour {};
REFLECT(MarkerBehaviour);

}  // namespace framework
