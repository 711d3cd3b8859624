#pragma once

#include <functional>
#include <string>

namespace metagame_screens {

// How the starter-pack screen was opened: OnComplete gets the product id after a purchase.
struct TavexStaterPackModel {
  std::function<void(const std::string& productId)> OnComplete;
};

}  // namespace metagame_screens
