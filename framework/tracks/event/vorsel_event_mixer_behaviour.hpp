#pragma once

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// The event track's mixer: the clips do the work.
class VorselEventMixerBehaviour final : public platform::media::PlayableBehaviour {};

}  // namespace framework
