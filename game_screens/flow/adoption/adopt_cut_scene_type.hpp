#pragma once

#include <cstdint>

namespace game_screens::flow {

// Where an adoption sequence plays.
enum class AdoptCutSceneType : std::int32_t { Indoor = 0, Outdoor = 1 };

}  // namespace game_screens::flow
