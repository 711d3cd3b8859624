#pragma once

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexGameSessionDataController;

// The player's launches.
class TavexGameSessionData final : public framework::ILocalData, public ITavexLocalData {
 public:
  // The controller stamps it when it is still unset (the minimum) once the records are live.
  platform::DateTime FirstInstallDate;
  // Launches, the current one included once the records are live.
  int OpenTime = 0;

  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexGameSessionDataController>();
  }
};
REFLECT(TavexGameSessionData, FirstInstallDate, OpenTime);

}  // namespace metagame
