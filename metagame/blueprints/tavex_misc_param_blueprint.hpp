#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "tables/generic_blueprint_reader_by_col.hpp"

namespace metagame {

// The two web addresses of the starter-pack screen, as name and value rows.
class TavexMiscParamBlueprint
    : public tables::GenericBlueprintReaderByCol<TavexMiscParamBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexMiscParam", true};

  std::string PolicyAddress;
  std::string TermsAddress;
};
REFLECT(TavexMiscParamBlueprint, PolicyAddress, TermsAddress);

}  // namespace metagame
