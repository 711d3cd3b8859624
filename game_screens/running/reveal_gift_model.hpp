#pragma once

#include <string>

namespace game_screens::running {

// The gift a reveal checkpoint holds: a row of the gift table.
struct RevealGiftModel {
  std::string GiftId;
};

}  // namespace game_screens::running
