// SaveAll of every meta-game record into the player preferences on disk: one transaction for
// all of them, with a player well into the game (60 items, 100 levels, 20 pack rewards). Files go
// under TMPDIR (use a real disk: on a memory file system fsync costs nothing).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>

#include "bench/quiet_main.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/data/local_data_type.hpp"
#include "framework/log_service.hpp"
#include "metagame/data/tavex_records.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace {

using framework::LocalDataType;

// Every record, filled like a long-time player's, handed to the store's cache.
void CacheFilledRecords(framework::IHandleUserDataServices& store) {
  auto inventory = std::make_shared<metagame::TavexInventoryData>();
  // Later items overwrite the choice of their category, so the 60 items leave six entries:
  // category_0 ends with item_54 and category_5 with item_59.
  for (int i = 0; i < 60; ++i) {
    const std::string id = fmt::format("item_{}", i);
    inventory->IDToItemData[id] = std::make_shared<metagame::TavexItemData>(
        id, nullptr, nullptr, metagame::TavexItemData::Status::Unlocked);
    inventory->CategoryToChosenItem[fmt::format("category_{}", i % 6)] = id;
  }
  inventory->IDToCurrencyData["Coin"] =
      std::make_shared<metagame::TavexCurrencyData>("Coin", 12345, 999999, 0);
  auto levels = std::make_shared<metagame::TavexUserLevelData>();
  // Level numbers start at 1, so the bounds include both 1 and 100.
  for (int level = 1; level <= 100; ++level) {
    levels->LevelToLevelData[level] =
        std::make_shared<metagame::LevelData>(level, metagame::LevelData::Status::Passed, 1, 2, 3);
  }
  auto rewards = std::make_shared<metagame::TavexRewardData>();
  for (int i = 0; i < 20; ++i) {
    // Indexing by the pack id creates the inner map on first use; each of the 20 packs then holds
    // a single "Coin" reward.
    rewards->PackIdToIdToRewardData[fmt::format("pack_{}", i)].insert_or_assign(
        "Coin", std::make_shared<metagame::TavexRewardItemData>(100, 3, "FlyingCoin"));
  }
  auto daily = std::make_shared<metagame::TavexDailyRewardData>();
  daily->RewardStatus.assign(7, metagame::RewardStatus::Claimed);
  // The ten saves run one after another, each result taken before the next begins. A record type
  // that is not saved here would be missing from what the benchmark stores.
  store.Save(inventory).Result();
  store.Save(levels).Result();
  store.Save(rewards).Result();
  store.Save(daily).Result();
  // This record and the five after it keep their default contents, so they add entries to the save
  // but little data.
  store.Save(std::make_shared<metagame::TavexAdsData>()).Result();
  store.Save(std::make_shared<metagame::TavexCommonData>()).Result();
  store.Save(std::make_shared<metagame::TavexFTUEData>()).Result();
  store.Save(std::make_shared<metagame::TavexGameSessionData>()).Result();
  store.Save(std::make_shared<metagame::TavexIAPOwnerPackData>()).Result();
  store.Save(std::make_shared<metagame::TavexUserSettingData>()).Result();
}

void BM_SaveAllMetagameRecords(benchmark::State& state) {
  // Declared first, so it outlives the preferences and the store. The benchmark never steps it.
  platform::FrameLoop loop;
  // The database file lies in this folder, so the folder is declared before the preferences and
  // destroyed after them.
  platform::storage::TempDir dir;
  auto prefs = std::make_shared<platform::storage::SqlitePlayerPrefs>(dir / "prefs.sqlite");
  framework::HandleLocalUserDataServices store(std::make_shared<framework::LogService>(), prefs);
  // Filling happens once, before timing starts, so building the records is not part of the figure.
  CacheFilledRecords(store);
  for (auto _ : state) store.SaveAll().Result();
  // Adds up the stored text of the inventory and the levels only, the records with 60 items and
  // 100 levels. It is an indication of size, not the total written, and is read back after the
  // loop so that it costs no measured time.
  state.counters["bytes"] = static_cast<double>(prefs->GetString("LD-TavexInventoryData").size() +
                                                prefs->GetString("LD-TavexUserLevelData").size());
}
// Real time is used because waiting for the disk takes wall-clock time but hardly any processor
// time.
BENCHMARK(BM_SaveAllMetagameRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
