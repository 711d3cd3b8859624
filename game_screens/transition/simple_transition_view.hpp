/*
 * Gives the plain cover its own type, adding nothing to the base view.
 */
#pragma once

#include "game_screens/transition/base_transition_view.hpp"

namespace game_screens::transition {

// A plain cover.
class SimpleTransitionView final : public BaseTransitionView {};
REFLECT_DERIVED(SimpleTransitionView, BaseTransitionView);

}  // namespace game_screens::transition
