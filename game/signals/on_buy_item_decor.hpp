#pragma once

#include <string>

namespace game {

// A decor object was unlocked.
struct OnBuyItemDecor {
  std::string ItemDecorID;
};

}  // namespace game
