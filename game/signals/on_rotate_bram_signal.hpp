#pragma once

namespace game {

// The shop pet is to turn.
struct OnRotateBramSignal {};

}  // namespace game
