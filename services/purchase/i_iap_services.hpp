#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "services/purchase/iap_model.hpp"

namespace services {

// In-app purchases: the products on offer, buying one, its display price, restoring purchases.
class IIapServices {
 public:
  virtual ~IIapServices() = default;

  virtual void InitIapServices(const std::unordered_map<std::string, IAPModel>& iapPack,
                               const std::string& environment) = 0;
  // onComplete receives the product id, onFailed an error text; either may be empty.
  virtual void BuyProductID(const std::string& productId,
                            std::function<void(const std::string&)> onComplete,
                            std::function<void(const std::string&)> onFailed) = 0;
  virtual std::string GetPriceById(const std::string& productId,
                                   const std::string& defaultPrice) = 0;
  virtual void RestorePurchases(std::function<void()> onComplete) = 0;
};

}  // namespace services
