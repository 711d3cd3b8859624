#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/data/user_data_loaded_signal.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_blueprints.hpp"
#include "metagame/controllers/tavex_controllers.hpp"
#include "metagame/data/tavex_records.hpp"
#include "metagame/internet/internet_service.hpp"
#include "metagame/testing/fake_currency_flight.hpp"
#include "metagame/testing/recording_audio_service.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/device/reachability.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/rect_transform.hpp"
#include "services/testing/memory_player_prefs.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"
#include "tables/testing/table_testing.hpp"

namespace metagame::testing {

// The tables of a test, as CSV texts.
struct MetaTables {
  std::string currency =
      "Id,Name,IconAddressable,Max,FlyingObject\nCoin,Coin,coin,1000,FlyingCoin\n"
      "Gem,Gem,gem,50,FlyingGem\n";
  std::string item =
      "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
      "hat_red,Red hat,,hat_red,Hat,true\nhat_blue,Blue hat,,hat_blue,Hat,false\n"
      "bow,Bow,,bow,Bow,false\n";
  std::string shop =
      "Id,UnlockType,CurrencyID,Price\nhat_blue,Ads,Coin,3\nhat_red,SoftCurrency,Coin,10\n";
  std::string level = "Level,PrefabName,Description,Rewards,AltReward\n1,L1,,,\n2,L2,,,\n3,L3,,,\n";
  std::string dailyReward =
      "Day,PackImage,RewardId,RewardValue,RewardImage,Position,Size,SpoilReward,ShowValue\n"
      "1,,Coin,10,,,,false,true\n2,,Coin,20,,,,false,true\n,,bow,1,,,,false,false\n"
      "3,,Gem,1,,,,false,true\n";
  std::string ftue =
      "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,RequireTriggerComplete,"
      "RequireCondition,HighLightPath,ButtonCanClick,Radius,HandAnchor,HandRotation,HandSizeDelta\n"
      "A,false,,,,,,,false,0,,0|0|0,0|0\n\"B\",false,,\"A,C\",,,,,false,0,,0|0|0,0|0\n"
      "C,false,,A,,,,,false,0,,0|0|0,0|0\n";
};

// The meta-game's records, controllers and user-data manager in one scope over a signal bus,
// a manual clock and loop, preferences in memory, a reachable network, a fake currency flight
// and recorded sounds. Initialize() starts the services the way the lifecycle bridge does.
struct MetaCoreScope {
  // `extra` adds registrations of its own before the scope is built.
  explicit MetaCoreScope(const MetaTables& tables = {},
                         const std::function<void(platform::di::ContainerBuilder&)>& extra = {});

  template <class T>
  std::shared_ptr<T> Get() {
    return scope->Resolve<T>();
  }

  void Initialize();
  // Loads the records as at start-up (a frame passes) and fails the test on an error.
  void LoadUserData();
  void TablesLoaded();
  // A new UI rectangle at the top level.
  platform::RectTransform& Rect(std::string name);

  template <class T>
  static void Table(platform::di::ContainerBuilder& builder, const std::string& csv) {
    auto table = std::make_shared<T>();
    tables::LoadCsv(*table, csv);
    builder.RegisterInstance(table);
  }

  platform::TestLoop loop;
  platform::Engine engine{loop};
  std::shared_ptr<platform::ManualSystemClock> clock =
      std::make_shared<platform::ManualSystemClock>();
  std::shared_ptr<services::testing::MemoryPlayerPrefs> prefs =
      std::make_shared<services::testing::MemoryPlayerPrefs>();
  std::shared_ptr<FakeCurrencyFlight> flight = std::make_shared<FakeCurrencyFlight>();
  std::shared_ptr<RecordingAudioService> audio = std::make_shared<RecordingAudioService>();
  std::shared_ptr<platform::device::Reachability> reachability =
      std::make_shared<platform::device::Reachability>(
          platform::device::NetworkReachability::ReachableViaLocalAreaNetwork);
  std::shared_ptr<platform::di::Scope> scope;
  std::shared_ptr<framework::SignalBus> bus;
};

}  // namespace metagame::testing
