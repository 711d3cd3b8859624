#pragma once

#include <string>

#include "framework/data/i_local_data.hpp"
#include "platform/core/reflect.hpp"

namespace tables {

// The table archive last taken from the service (player record "LD-BlueprintInfoData"). Empty
// texts mean unset.
class BlueprintInfoData final : public framework::ILocalData {
 public:
  // The archive's MD5 as 32 upper-case hexadecimal digits.
  std::string Hash;
  // The archive's download address.
  std::string Url;

  void Init() override {}
};

REFLECT(BlueprintInfoData, Hash, Url);

}  // namespace tables
