/*
 * Keeps the owned packs as a list of ids, empty for a new player, and points the loader to the
 * owning controller.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexIAPOwnerPackControllerData;

// The purchase packs the player owns.
class TavexIAPOwnerPackData final : public framework::ILocalData, public ITavexLocalData {
 public:
  // The vector accepts the same id twice; uniqueness is up to the code that adds to it.
  std::vector<std::string> OwnedPacks;

  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexIAPOwnerPackControllerData>();
  }
};
REFLECT(TavexIAPOwnerPackData, OwnedPacks);

}  // namespace metagame
