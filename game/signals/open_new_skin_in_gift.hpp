#pragma once

namespace game {

// A gift gave the pet a new skin.
struct OpenNewSkinInGift {};

}  // namespace game
