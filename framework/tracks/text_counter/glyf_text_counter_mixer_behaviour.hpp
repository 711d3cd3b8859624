#pragma once

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// The world text counter track's mixer: the clips do the work.
class GlyfTextCounterMixerBehaviour final : public platform::media::PlayableBehaviour {};

}  // namespace framework
