/*
 * Looks up and records owned pack ids directly in the OwnedPacks list of a shared data object, so
 * whoever else holds that object sees a new pack at once.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_iap_owner_pack_data.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The owned purchase packs.
class TavexIAPOwnerPackControllerData final : public ITavexControllerData {
 public:
  using Dependencies = platform::di::Deps<TavexIAPOwnerPackData>;
  using Interfaces = platform::di::Types<ITavexControllerData>;

  explicit TavexIAPOwnerPackControllerData(std::shared_ptr<TavexIAPOwnerPackData> data)
      : data_(std::move(data)) {}

  bool HasPack(const std::string& packId) const {
    // Ids are compared as whole strings, and an empty list gives false.
    return std::ranges::find(data_->OwnedPacks, packId) != data_->OwnedPacks.end();
  }
  // Adds the pack once.
  void AddPack(const std::string& packId) {
    auto& packs = data_->OwnedPacks;
    // The search before the push keeps the list free of duplicates.
    if (std::ranges::find(packs, packId) == packs.end()) packs.push_back(packId);
  }

 private:
  std::shared_ptr<TavexIAPOwnerPackData> data_;
};

}  // namespace metagame
