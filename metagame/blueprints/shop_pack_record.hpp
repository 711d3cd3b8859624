#pragma once

#include <string>
#include <vector>

#include "metagame/blueprints/tavex_reward_blueprint_data.hpp"
#include "platform/core/reflect.hpp"
#include "services/purchase/iap_model.hpp"
#include "tables/blueprint_by_row.hpp"
#include "tables/enum_members.hpp"

namespace services {
TABLES_ENUM(ProductType, Consumable, NonConsumable, Subscription);
}  // namespace services

namespace metagame {

// One in-app pack with its content.
struct ShopPackRecord {
  // The store's product id.
  std::string Id;
  // The platforms that sell the pack.
  std::vector<std::string> Platforms;
  services::ProductType ProductType = services::ProductType::Consumable;
  std::string ImageAddress;
  std::string Name;
  std::string Description;
  // Shown when the store knows no price for the product.
  std::string DefaultPrice;
  tables::BlueprintByRow<std::string, TavexRewardBlueprintData> RewardIdToRewardDatas;
};
REFLECT(ShopPackRecord, Id, Platforms, ProductType, ImageAddress, Name, Description, DefaultPrice,
        RewardIdToRewardDatas);

}  // namespace metagame
