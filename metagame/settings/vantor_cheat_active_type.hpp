#pragma once

#include <cstdint>

namespace metagame {

// The gesture that opens the cheat panel.
enum class VantorCheatActiveType : std::int32_t { TripleTap = 0, DrawTripleCircle = 1 };

}  // namespace metagame
