#pragma once

#include <cstdint>
#include <string>

namespace services {

enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// One product on offer.
struct IAPModel {
  std::string Id;
  services::ProductType ProductType = ProductType::Consumable;
};

// A purchased product.
struct ProductData {
  std::string Id;
  double Price = 0;  // the store's decimal price
  std::string CurrencyCode;
};

}  // namespace services
