#pragma once

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// The time scale track's mixer: the clips do the work.
class TimeScaleMixerBehaviour final : public platform::media::PlayableBehaviour {};

}  // namespace framework
