#pragma once

#include "platform/di/deps.hpp"
#include "services/purchase/i_iap_services.hpp"

namespace services {

// The only purchase path of this build: every purchase and every restore completes at once,
// inside the call, and no store is contacted. It grants paid packs for nothing, so a release with
// real purchases needs a store-backed implementation with receipt validation in its place.
class DummyIapServices final : public IIapServices {
 public:
  using Interfaces = platform::di::Types<IIapServices>;

  void InitIapServices(const std::unordered_map<std::string, IAPModel>&,
                       const std::string&) override {}
  void BuyProductID(const std::string& productId,
                    std::function<void(const std::string&)> onComplete,
                    std::function<void(const std::string&)> onFailed) override;
  // "$2.99" whatever the product and the default.
  std::string GetPriceById(const std::string& productId, const std::string& defaultPrice) override;
  void RestorePurchases(std::function<void()> onComplete) override;
};

}  // namespace services
