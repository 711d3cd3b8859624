#pragma once

#include <memory>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_game_session_data.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Counts the launches: each UserDataLoadedSignal (once per run, after the stored count is in)
// adds one, and the first one stamps the install date.
class TavexGameSessionDataController final : public ITavexControllerData,
                                             public framework::IInitializable {
 public:
  using Dependencies =
      platform::di::Deps<TavexGameSessionData, framework::SignalBus, platform::ISystemClock>;
  using Interfaces = platform::di::Types<ITavexControllerData, framework::IInitializable>;

  TavexGameSessionDataController(std::shared_ptr<TavexGameSessionData> data,
                                 std::shared_ptr<framework::SignalBus> signalBus,
                                 std::shared_ptr<platform::ISystemClock> clock);
  ~TavexGameSessionDataController() override;

  void Initialize() override;
  int OpenTime() const { return data_->OpenTime; }

 private:
  void OnUserDataLoaded();

  std::shared_ptr<TavexGameSessionData> data_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<platform::ISystemClock> clock_;
};

}  // namespace metagame
