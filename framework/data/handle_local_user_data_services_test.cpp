/*
 * Checks the record services on top of a player-preferences store: most tests use one in memory
 * that counts its saves, the last a SQLite file that is closed and reopened. The tests plant JSON
 * texts directly in the saved map or put records in through the services, then compare the
 * records, the stored texts and the console lines. The store works synchronously, so a task's
 * Result can be read straight after the call.
 */
#include "framework/data/handle_local_user_data_services.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/core/console.hpp"
#include "platform/core/json.hpp"
#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace framework {
namespace {

using platform::ConsoleCapture;
using platform::LogLevel;

struct CoinData final : ILocalData {
  int Coins = 0;
  int initCalls = 0;  // not stored
  void Init() override {
    // Differs from the member default of 0, so a test can tell a record that went through Init
    // from one that was merely constructed.
    Coins = 100;
    ++initCalls;
  }
};
REFLECT(CoinData, Coins);

// Not a record itself but a member of one, held by base pointer, so the JSON has to name the
// concrete class for it to be restored.
struct Reward {
  virtual ~Reward() = default;
  int Amount = 0;
};
REFLECT(Reward, Amount);
struct GemReward final : Reward {
  std::string Color;
};
// Naming the base brings in its fields, so Amount is stored ahead of Color.
REFLECT_DERIVED(GemReward, Reward, Color);

struct ChestData final : ILocalData {
  std::string Name = "wooden";
  std::shared_ptr<Reward> Prize;
  void Init() override {}
};
REFLECT(ChestData, Name, Prize);

struct LevelData final : ILocalData {
  int Level = 1;
  void Init() override {}
};
REFLECT(LevelData, Level);

// The player-preferences store in memory, counting its saves.
class MemoryPrefs final : public platform::storage::IPlayerPrefs {
 public:
  // The transparent std::less<> lets Find search with a string_view without building a
  // std::string.
  std::map<std::string, std::string, std::less<>> saved;
  std::map<std::string, std::string, std::less<>> pending;
  int saves = 0;
  bool failSaves = false;

  bool HasKey(std::string_view key) const override { return Find(key) != nullptr; }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    const std::string* value = Find(key);
    return value ? *value : std::string(defaultValue);
  }
  int GetInt(std::string_view, int defaultValue) const override { return defaultValue; }
  void SetString(std::string_view key, std::string_view value) override {
    pending.insert_or_assign(std::string(key), std::string(value));
  }
  void SetInt(std::string_view, int) override {}
  void DeleteKey(std::string_view) override {}
  bool Save() override {
    ++saves;
    // A refused save still counts and leaves the pending values in place for the next one.
    if (failSaves) return false;
    for (auto& [key, value] : pending) saved[key] = value;
    pending.clear();
    return true;
  }

 private:
  const std::string* Find(std::string_view key) const {
    // Pending values hide saved ones, so a read after SetString sees the new text even before
    // Save.
    if (auto it = pending.find(key); it != pending.end()) return &it->second;
    if (auto it = saved.find(key); it != saved.end()) return &it->second;
    return nullptr;
  }
};

std::string Green(std::string_view text) {
  return "<color=#00FF00>" + std::string(text) + "</color>";
}

class HandleLocalUserDataServicesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::RegisterJsonType<GemReward, Reward>(); }

  std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();
  std::shared_ptr<LogService> log = std::make_shared<LogService>();
  // Declared after log and prefs because members are initialised in declaration order and this one
  // copies both pointers.
  HandleLocalUserDataServices services{log, prefs};
  IHandleUserDataServices& service() { return services; }

  template <class T>
  std::shared_ptr<T> Load() {
    auto task = service().Load<T>();
    return task.Result();
  }
};

TEST_F(HandleLocalUserDataServicesTest, ANewPlayerGetsFreshRecordsInitialisedOnce) {
  ConsoleCapture capture;
  auto coins = Load<CoinData>();
  EXPECT_EQ(coins->Coins, 100);
  EXPECT_EQ(coins->initCalls, 1);
  EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{Green("Loaded LD-CoinData")});

  // The second load returns the same instance from the cache, with no further Init and no second
  // log line.
  EXPECT_EQ(Load<CoinData>(), coins);
  EXPECT_EQ(coins->initCalls, 1);
  EXPECT_EQ(capture.Texts(LogLevel::Info).size(), 1u);
  // Loading a new player's record writes nothing; it stays in the cache until a save.
  EXPECT_EQ(prefs->saves, 0);
}

TEST_F(HandleLocalUserDataServicesTest, AStoredRecordIsReadBackWithoutInit) {
  prefs->saved["LD-CoinData"] = R"({"Coins":42})";
  auto coins = Load<CoinData>();
  EXPECT_EQ(coins->Coins, 42);
  // Init would have replaced the stored 42 with 100.
  EXPECT_EQ(coins->initCalls, 0);
}

TEST_F(HandleLocalUserDataServicesTest, LoadOfAListKeepsItsOrderAndPrefersTheCache) {
  auto level = std::make_shared<LevelData>();
  level->Level = 7;
  // Without force this just fills the cache. The text planted next says Level 3, so the 7 found at
  // the end shows that the cached record won.
  service().Save(level).Result();
  prefs->saved["LD-LevelData"] = R"({"Level":3})";
  auto records =
      services.Load(LocalDataType::Of(platform::di::Types<CoinData, LevelData>{})).Result();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(dynamic_cast<CoinData*>(records[0].get()), nullptr);
  EXPECT_EQ(records[1], level);
  EXPECT_EQ(level->Level, 7);
}

TEST_F(HandleLocalUserDataServicesTest, SaveWithoutForceOnlyCachesUntilSaveAll) {
  auto level = std::make_shared<LevelData>();
  level->Level = 5;
  service().Save(level).Result();
  EXPECT_EQ(prefs->saves, 0);
  // HasKey also looks at pending values, so this proves the text was not even set, let alone
  // saved.
  EXPECT_FALSE(prefs->HasKey("LD-LevelData"));

  service().SaveAll().Result();
  EXPECT_EQ(prefs->saved["LD-LevelData"], R"({"Level":5})");
}

TEST_F(HandleLocalUserDataServicesTest,
       AForcedSaveOfAnotherInstanceIsWrittenButTheCacheKeepsTheFirst) {
  auto first = Load<LevelData>();
  first->Level = 2;
  auto second = std::make_shared<LevelData>();
  second->Level = 9;

  ConsoleCapture capture;
  // The cache keeps the first record with Level 2 while this writes Level 9 to the store. The
  // SaveAll below serialises the cached record and so puts 2 back over the 9.
  service().Save(second, /*force=*/true).Result();
  EXPECT_EQ(prefs->saved["LD-LevelData"], R"({"Level":9})");
  EXPECT_EQ(Load<LevelData>(), first);
  EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(capture.Contains(Green("Saved LD-LevelData")));

  service().SaveAll().Result();
  EXPECT_EQ(prefs->saved["LD-LevelData"], R"({"Level":2})");
}

TEST_F(HandleLocalUserDataServicesTest, SaveAllWritesEveryRecordInOneStoreSave) {
  Load<CoinData>();
  Load<LevelData>();
  auto chest = std::make_shared<ChestData>();
  service().Save(chest).Result();

  ConsoleCapture capture;
  service().SaveAll().Result();
  // The two loads and the unforced save do not save the store, so the one counted here is the
  // batch of three records.
  EXPECT_EQ(prefs->saves, 1);
  // The lines follow the order in which the records entered the cache.
  EXPECT_EQ(capture.Texts(LogLevel::Info),
            (std::vector<std::string>{Green("Saved LD-CoinData"), Green("Saved LD-LevelData"),
                                      Green("Saved LD-ChestData"), Green("Saved all data")}));
  EXPECT_EQ(prefs->saved.size(), 3u);
}

TEST_F(HandleLocalUserDataServicesTest, AFailedStoreSaveFailsSaveAll) {
  Load<CoinData>();
  prefs->failSaves = true;
  ConsoleCapture capture;
  // The task is kept so that its failure can be inspected without asking for a result.
  auto saving = service().SaveAll();
  EXPECT_TRUE(saving.IsFaulted());
  EXPECT_FALSE(capture.Contains("Saved all data"));
}

TEST_F(HandleLocalUserDataServicesTest, ADamagedRecordIsSetAsideAndStartsFromItsDefaults) {
  // Cannot be read as a CoinData: the closing brace is missing, and Coins holds a string.
  prefs->saved["LD-CoinData"] = R"({"Coins":"many")";
  prefs->saved["LD-LevelData"] = R"({"Level":4})";
  ConsoleCapture capture;
  auto records =
      services.Load(LocalDataType::Of(platform::di::Types<CoinData, LevelData>{})).Result();

  auto coins = std::static_pointer_cast<CoinData>(records[0]);
  EXPECT_EQ(coins->Coins, 100);
  EXPECT_EQ(coins->initCalls, 1);
  // The damage stays with its own record; the next one in the list is read as usual.
  EXPECT_EQ(std::static_pointer_cast<LevelData>(records[1])->Level, 4);
  EXPECT_EQ(prefs->saved["LD-CoinData.backup"], R"({"Coins":"many")");
  ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(capture.Texts(LogLevel::Error)[0].find("LD-CoinData"), std::string::npos);

  service().SaveAll().Result();
  EXPECT_EQ(prefs->saved["LD-CoinData"], R"({"Coins":100})");
  // The backup key belongs to no cached record, so SaveAll rewrites LD-CoinData with the defaults
  // and leaves the set-aside text alone.
  EXPECT_EQ(prefs->saved["LD-CoinData.backup"], R"({"Coins":"many")");
}

TEST(HandleLocalUserDataServices, RecordsSurviveTheStoreBeingReopenedWithTheirMemberClasses) {
  // This test does not use the fixture, whose set-up registers the class, so it has to do so
  // itself to work when run alone.
  platform::RegisterJsonType<GemReward, Reward>();
  platform::storage::TempDir dir;
  auto log = std::make_shared<LogService>();
  {
    // The services and the store end with this block, so what is read after it comes from the file
    // and not from a cache.
    auto prefs = std::make_shared<platform::storage::SqlitePlayerPrefs>(dir / "prefs.sqlite");
    HandleLocalUserDataServices services(log, prefs);
    auto chest = std::make_shared<ChestData>();
    auto gem = std::make_shared<GemReward>();
    gem->Amount = 3;
    gem->Color = "red";
    chest->Prize = gem;
    services.Save(chest).Result();
    services.SaveAll().Result();
    EXPECT_EQ(prefs->GetString("LD-ChestData"),
              R"({"Name":"wooden","Prize":{"$type":"GemReward","Amount":3,"Color":"red"}})");
  }
  auto prefs = std::make_shared<platform::storage::SqlitePlayerPrefs>(dir / "prefs.sqlite");
  HandleLocalUserDataServices services(log, prefs);
  auto chest = services.Load<ChestData>().Result();
  // Succeeds only when reading built a GemReward; a plain Reward would have lost the colour.
  auto gem = std::dynamic_pointer_cast<GemReward>(chest->Prize);
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->Color, "red");
  EXPECT_EQ(gem->Amount, 3);
}

}  // namespace
}  // namespace framework
