#pragma once

#include <string>

namespace game {

// A shop item was bought or chosen.
struct OnBuyItem {
  std::string prefabItemName;
};

}  // namespace game
