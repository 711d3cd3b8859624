/*
 * Runs the real registrations and loader against a temporary folder, a loopback server and a real
 * HTTP client, and writes the signals down as strings that tests can compare. A test adjusts
 * `settings` and the server, calls Start or StartAndLoad, then reads tables through Get and the
 * signal history through `events` or Milestones. The folder, server, client and loop belong to the
 * fixture and not to the scope, so a second start meets what the first one left.
 */
#pragma once

// Test support for the table load: a few table classes, and a fixture that starts the app's
// project scope afresh over one data folder, as each start of the app would.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/config/qorra_config.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/net/loopback_http_server.hpp"
#include "platform/storage/app_paths.hpp"
#include "platform/storage/resources.hpp"
#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/storage/testing/temp_dir.hpp"
#include "tables/generic_blueprint_reader_by_col.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"
#include "tables/loading/blueprint_reader_manager.hpp"
#include "tables/loading/blueprints_kovix.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"

namespace tables_loading_test {

struct CurrencyRecord {
  std::string Id;
  int Max = 0;
};
REFLECT(CurrencyRecord, Id, Max);

// A row table with text keys, while LevelBlueprint below has int keys and a name with a folder
// part, so both forms go through the load.
class CurrencyBlueprint final
    : public tables::GenericBlueprintReaderByRow<std::string, CurrencyRecord, CurrencyBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Currency"};
};

struct LevelRecord {
  int Level = 0;
  std::string Name;
};
REFLECT(LevelRecord, Level, Name);

class LevelBlueprint final
    : public tables::GenericBlueprintReaderByRow<int, LevelRecord, LevelBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/Level"};
};

// A column table is itself the record: its values land in its own reflected members, and MaxSpeed
// stays 1 unless a read changes it.
class ParamBlueprint final : public tables::GenericBlueprintReaderByCol<ParamBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Param", true};
  float MaxSpeed = 1;
};
REFLECT(ParamBlueprint, MaxSpeed);

// Shares CurrencyRecord with the first table but is marked with the Server scope, which lets tests
// see how the load treats a table of that scope.
class ServerBlueprint final
    : public tables::GenericBlueprintReaderByRow<std::string, CurrencyRecord, ServerBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Server", false,
                                                                    tables::BlueprintScope::Server};
};

using AppTables =
    platform::di::Types<CurrencyBlueprint, LevelBlueprint, ParamBlueprint, ServerBlueprint>;

class BlueprintLoadingTest : public testing::Test {
 protected:
  static constexpr const char* kContentDir = BRAMBLET_TESTDATA_DIR "/loading/testdata";

  BlueprintLoadingTest() {
    // A marker text: the BlueprintConfig factory calls OnEnable with the real data folder on each
    // start's copy.
    settings.persistentDataPath = "(set when enabled)";
    settings.fetchBlueprintUri = server.Url("/api/v1/projects/bramblet/blueprints/{0}/info");
  }

  // A new start of the app with the table classes of Tables; what the last one kept (records,
  // archive) stays in the data folder.
  template <class Tables = AppTables>
  void Start() {
    // The old scope is released before the new one is built, so this fixture no longer holds the
    // last start's services when the same prefs.db is opened again.
    scope.reset();
    events.clear();
    platform::di::ContainerBuilder builder;
    framework::SignalBusKovix::RegisterSignalBus(builder);
    builder.Register<framework::LogService>(platform::di::Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.RegisterInstance<platform::storage::IPlayerPrefs>(
        std::make_shared<platform::storage::SqlitePlayerPrefs>(dataDir / "prefs.db"));
    builder.Register<framework::HandleLocalUserDataServices>(platform::di::Lifetime::Singleton)
        .AsImplementedInterfaces();
    builder.RegisterInstance(
        std::make_shared<platform::storage::Resources>(std::string(kContentDir) + "/Resources"));
    builder.RegisterInstance(
        std::make_shared<platform::storage::AppPaths>(dataDir.Path(), kContentDir));
    builder.RegisterInstance<platform::net::IHttpClient>(http);
    auto kit = std::make_shared<framework::QorraConfig>();
    // Each start gets its own copy of `settings`, so what the app does to its configuration does
    // not leak into the next start, and a test's change to `settings` counts from the next Start.
    kit->gameConfigs.push_back(std::make_shared<tables::BlueprintConfig>(settings));
    kit->RefreshData();
    builder.RegisterInstance(kit);
    tables::BlueprintsKovix::RegisterBlueprints<Tables>(builder);
    scope = builder.Build();

    // Subscribing happens here, before LoadBlueprint is called, so the load's first signals are
    // recorded too.
    auto bus = scope->Resolve<framework::SignalBus>();
    bus->Subscribe<tables::LoadBlueprintDataProgressSignal>(
        this, [this](const tables::LoadBlueprintDataProgressSignal& s) {
          // The {:g} format drops trailing zeros, giving "data 0", "data 0.5" and "data 1";
          // Milestones compares with the first and last of these exactly.
          Record(fmt::format("data {:g}", s.Percent()));
        });
    bus->Subscribe<tables::ReadBlueprintProgressSignal>(
        this, [this](const tables::ReadBlueprintProgressSignal& s) {
          // With one of three tables read this gives "read 1/3 0.33".
          Record(fmt::format("read {}/{} {:.2f}", s.CurrentProgress, s.MaxBlueprint, s.Percent()));
        });
    bus->Subscribe<tables::LoadBlueprintDataSucceedSignal>(this, [this] { Record("succeed"); });
  }

  // Starts and runs LoadBlueprint to its end.
  template <class Tables = AppTables>
  void StartAndLoad() {
    Start<Tables>();
    auto load = scope->Resolve<tables::BlueprintReaderManager>()->LoadBlueprint();
    // The loop has to be run here for the load to get on, and the limit keeps a stuck load from
    // hanging the test. A failed ASSERT leaves only this function, so the calling test goes on.
    ASSERT_TRUE(loop.RunUntil([&] { return load.IsCompleted(); }, 100'000));
    ASSERT_FALSE(load.IsFaulted());
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return scope->Resolve<T>();
  }

  void Record(std::string event) {
    // Checks that each signal arrives on the main thread. EXPECT does not stop the test, so the
    // event is kept even when the check fails.
    EXPECT_TRUE(loop.IsMainThread()) << event;
    events.push_back(std::move(event));
  }

  // The events without the intermediate download fractions.
  // The events without intermediate download figures; how often the transfer reports 0 before
  // the body starts depends on timing, so repeats are folded.
  std::vector<std::string> Milestones() const {
    std::vector<std::string> kept;
    for (const auto& e : events) {
      const bool milestone = !e.starts_with("data ") || e == "data 0" || e == "data 1";
      // Compared with the last kept event, not the last event: "data 0", "data 0", "data 0.4",
      // "data 1" becomes "data 0", "data 1".
      if (milestone && (kept.empty() || kept.back() != e)) kept.push_back(e);
    }
    return kept;
  }

  // Members are destroyed in reverse order, so the scope is released before the client, server,
  // folder and loop that its services use. The client is built from the loop and must stay below
  // it.
  platform::TestLoop loop;
  platform::storage::TempDir dataDir;
  platform::net::LoopbackHttpServer server;
  std::shared_ptr<platform::net::CurlHttpClient> http =
      std::make_shared<platform::net::CurlHttpClient>(loop);
  tables::BlueprintConfig settings;  // the kit configuration's section at each start
  std::shared_ptr<platform::di::Scope> scope;
  std::vector<std::string> events;
};

}  // namespace tables_loading_test
