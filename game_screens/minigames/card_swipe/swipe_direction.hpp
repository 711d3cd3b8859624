/*
 * Names the two sides a card can leave by, as fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace game_screens::minigames {

enum class SwipeDirection : std::int32_t { Left = 0, Right = 1 };

}  // namespace game_screens::minigames
