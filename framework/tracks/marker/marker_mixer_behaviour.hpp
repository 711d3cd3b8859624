#pragma once

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// The marker track's mixer: no effect.
class MarkerMixerBehaviour final : public platform::media::PlayableBehaviour {};

}  // namespace framework
