#pragma once

#include <string_view>

#include "platform/core/reflect.hpp"
#include "tables/generic_blueprint_reader_by_col.hpp"

namespace game {

// "Gameplay/MiscParam": the speed step and the top speed of the running event.
class MiscParamBlueprint : public tables::GenericBlueprintReaderByCol<MiscParamBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/MiscParam", true};
  static constexpr std::string_view CsvHeaderKey = "Id";

  float ChangeValueSpeed = 0;
  float MaxSpeed = 0;
};
REFLECT(MiscParamBlueprint, ChangeValueSpeed, MaxSpeed);

}  // namespace game
