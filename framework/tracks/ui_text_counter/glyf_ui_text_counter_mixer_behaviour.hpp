#pragma once

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// The UI text counter track's mixer: the clips do the work.
class GlyfUITextCounterMixerBehaviour final : public platform::media::PlayableBehaviour {};

}  // namespace framework
