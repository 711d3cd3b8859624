#pragma once

#include <string>

namespace game {

// The shop screen closed.
struct OnCloseShopSignal {
  std::string NamePrefabSkin;
};

}  // namespace game
