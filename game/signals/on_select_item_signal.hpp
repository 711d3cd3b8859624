#pragma once

namespace game {

// A shop item was bought or chosen: every cell refreshes its button.
struct OnSelectItemSignal {};

}  // namespace game
