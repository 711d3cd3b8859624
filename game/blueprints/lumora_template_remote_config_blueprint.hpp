#pragma once

#include <string_view>

#include "platform/core/reflect.hpp"
#include "tables/generic_blueprint_reader_by_col.hpp"

namespace game {

// "LumoraTemplateRemoteConfig": a key/value table without members (its rows name nothing), read
// from the downloaded archive in remote mode.
class LumoraTemplateRemoteConfigBlueprint
    : public tables::GenericBlueprintReaderByCol<LumoraTemplateRemoteConfigBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"LumoraTemplateRemoteConfig",
                                                                    false};
  static constexpr std::string_view CsvHeaderKey = "Key";
};
REFLECT(LumoraTemplateRemoteConfigBlueprint);

}  // namespace game
