#pragma once

#include <string>

namespace game {

// A shop item is being tried on.
struct OnClickItem {
  std::string ItemID;
};

}  // namespace game
