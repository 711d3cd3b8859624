#pragma once

#include <string>

#include "services/purchase/iap_model.hpp"

namespace services {

// Purchase progress. Declared for their listeners; nothing in this build fires them.

struct OnRestorePurchaseCompleteSignal {
  std::string ProductID;
};

// The app is leaving for a purchase.
struct OnStartDoingIAPSignal {};

struct OnIAPPurchaseSuccessSignal {
  ProductData Product;
};

struct OnIAPPurchaseFailedSignal {
  std::string ProductId;
  std::string Error;
};

}  // namespace services
