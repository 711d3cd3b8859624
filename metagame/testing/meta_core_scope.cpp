/*
 * Puts the signals, fakes, tables, records and controllers into one container and builds it. The
 * constructor leaves start-up to the test, which calls Initialize, TablesLoaded and LoadUserData
 * as it needs them.
 */
#include "metagame/testing/meta_core_scope.hpp"

#include "framework/audio/sound_setting.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/di/kovix_wrapper.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/data/user_data_manager.hpp"
#include "metagame/installer/tavex_local_data_kovix.hpp"
#include "metagame/installer/tavex_signal_kovix.hpp"

namespace metagame::testing {

// Compiled once here rather than in every test: the registrations instantiate the templates of
// every record and controller.
MetaCoreScope::MetaCoreScope(const MetaTables& tables,
                             const std::function<void(platform::di::ContainerBuilder&)>& extra) {
  platform::di::ContainerBuilder builder;
  builder.Register<framework::KovixWrapper>(platform::di::Lifetime::Scoped)
      .AsImplementedInterfaces();
  framework::SignalBusKovix::RegisterSignalBus(builder);
  framework::SignalBusKovix::DeclareSignal<framework::UserDataLoadedSignal>(builder);
  // TablesLoaded fires this by hand, since the tables here come from CSV texts and not from a
  // loading step.
  framework::SignalBusKovix::DeclareSignal<tables::LoadBlueprintDataSucceedSignal>(builder);
  TavexSignalKovix::DeclareTavexSignals(builder);
  // The fakes are registered as instances under their interfaces, so a test drives the same
  // objects through the struct's members.
  builder.RegisterInstance<platform::ISystemClock>(clock);
  builder.RegisterInstance<platform::storage::IPlayerPrefs>(prefs);
  builder.Register<framework::LogService>(platform::di::Lifetime::Singleton)
      .AsImplementedInterfaces();
  builder.Register<framework::HandleLocalUserDataServices>(platform::di::Lifetime::Singleton)
      .AsImplementedInterfaces();
  builder.RegisterInstance<ICurrencyFlight>(flight);
  builder.RegisterInstance<framework::IAudioService>(audio);
  builder.RegisterInstance<platform::device::IReachability>(reachability);
  builder.Register<InternetService>(platform::di::Lifetime::Singleton).AsImplementedInterfaces();
  Table<TavexCurrencyBlueprint>(builder, tables.currency);
  Table<TavexItemBlueprint>(builder, tables.item);
  Table<TavexShopBlueprint>(builder, tables.shop);
  Table<TavexLevelBlueprint>(builder, tables.level);
  Table<TavexDailyRewardBlueprint>(builder, tables.dailyReward);
  Table<TavexFTUEBlueprint>(builder, tables.ftue);
  // Concat joins the type lists, so SoundSetting is registered by the same call as the game's
  // records and controllers.
  TavexLocalDataKovix::RegisterTavexLocalData<framework::ReflectionExtensions::Concat<
      platform::di::Types<framework::SoundSetting>, TavexRecords, TavexControllers>>(builder);
  // The last point at which registrations can be added, as the next line builds the scope. The
  // function is empty by default, hence the check.
  if (extra) extra(builder);
  scope = builder.Build();
  bus = scope->Resolve<framework::SignalBus>();
}

void MetaCoreScope::Initialize() {
  // Services are initialized in the order in which ResolveAll returns them.
  for (const auto& service : scope->ResolveAll<framework::IInitializable>()) {
    service->Initialize();
  }
}

void MetaCoreScope::LoadUserData() {
  auto load = Get<UserDataManager>()->LoadUserData();
  // The load needs the loop to advance, so Result is read only after this frame.
  loop.Step(platform::TestLoop::kFrame);
  load.Result();
}

void MetaCoreScope::TablesLoaded() { bus->Fire<tables::LoadBlueprintDataSucceedSignal>(); }

platform::RectTransform& MetaCoreScope::Rect(std::string name) {
  // The cast relies on TransformKind::Rect, which gives the object a RectTransform; with another
  // kind it would be invalid.
  return static_cast<platform::RectTransform&>(
      engine.CreateGameObject(std::move(name), nullptr, platform::TransformKind::Rect)
          .GetTransform());
}

}  // namespace metagame::testing
