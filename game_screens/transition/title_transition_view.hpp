#pragma once

#include "game_screens/transition/base_transition_view.hpp"

namespace game_screens::transition {

// The cover the game shows while it loads or removes a level.
class TitleTransitionView final : public BaseTransitionView {};
REFLECT_DERIVED(TitleTransitionView, BaseTransitionView);

}  // namespace game_screens::transition
