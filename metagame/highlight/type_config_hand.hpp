#pragma once

#include <cstdint>

namespace metagame {

// How the pointing hands of a tutorial step appear.
enum class TypeConfigHand : std::int32_t {
  AllAppear = 0,                // one hand on every element at once
  AppearOneByOneWithDelay = 1,  // one element after another, each for the delay
  MoveOneByOneWithDelay = 2,    // one hand moving from element to element
};

}  // namespace metagame
