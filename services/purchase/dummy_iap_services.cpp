/*
 * Answers each purchase call before it returns, handing the product id straight back to
 * onComplete; the failure callback is ignored.
 */
#include "services/purchase/dummy_iap_services.hpp"

namespace services {

void DummyIapServices::BuyProductID(const std::string& productId,
                                    std::function<void(const std::string&)> onComplete,
                                    std::function<void(const std::string&)>) {
  // Calling an empty std::function would throw std::bad_function_call, hence the check.
  if (onComplete) onComplete(productId);
}

std::string DummyIapServices::GetPriceById(const std::string&, const std::string&) {
  return "$2.99";
}

void DummyIapServices::RestorePurchases(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

}  // namespace services
