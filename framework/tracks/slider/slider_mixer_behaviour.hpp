#pragma once

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// The slider track's mixer: the clips do the work.
class SliderMixerBehaviour final : public platform::media::PlayableBehaviour {};

}  // namespace framework
