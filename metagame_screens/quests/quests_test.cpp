/*
 * Tests the quest feature over the meta-game's records: reading the table, what each condition
 * kind reports, and how statuses grow, are collected, reset and stored. Most tests write a small
 * table, build a QuestWorld from it, call Start, drive the game through Earn or a controller, then
 * call Tick and compare the statuses and recorded signals. Statuses are compared as numbers built
 * from the flags 1 started, 2 shown, 4 completed and 8 collected, so 3 is in progress, 7 waits for
 * collection and 15 is done.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/di/reflection_extensions.hpp"
#include "metagame/controllers/tavex_ads_controller.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "metagame_screens/quests/quest_kind_registry.hpp"
#include "metagame_screens/quests/quest_kinds.hpp"
#include "metagame_screens/quests/tavex_quest_manager.hpp"
#include "metagame_screens/testing/quest_feature_wiring.hpp"
#include "metagame_screens/testing/quest_table_text.hpp"
#include "tables/testing/table_testing.hpp"

namespace metagame_screens {
namespace {

using metagame::testing::MetaCoreScope;
using testing::QuestTableText;
using Row = QuestTableText::Row;
using platform::DateTime;
using platform::DateTimeKind;

// The quest feature over the meta-game's records: the quest table of the test, its progress
// record, the manager and the quest signals. Start() runs the start-up services, then the
// tables and records load.
struct QuestWorld {
  explicit QuestWorld(const QuestTableText& table)
      : meta({}, [&table](platform::di::ContainerBuilder& builder) {
          MetaCoreScope::Table<TavexQuestBlueprint>(builder, table.Text());
          builder.Register<TavexQuestProgress>(platform::di::Lifetime::Singleton).AsSelf();
          testing::RegisterQuestFeature(builder);
        }) {
    // The signal carries just the controller, whose status moves on later, so the id and status
    // are turned into text at once, for example "first 7".
    meta.bus->Subscribe<QuestStatusChangedSignal>(
        this, [this](const QuestStatusChangedSignal& signal) {
          signals.push_back(
              signal.QuestController->Record().Id + " " +
              std::to_string(static_cast<int>(signal.QuestController->Progress()->Status)));
        });
  }
  // The services start, the tables and records load, then the quests are set up over the live
  // records (`beforeQuests` runs just before).
  void Start(const std::function<void(QuestWorld&)>& beforeQuests = {}) {
    const auto manager = meta.Get<TavexQuestManager>();
    for (const auto& service : meta.scope->ResolveAll<framework::IInitializable>()) {
      // The manager is held back because its set-up needs the table and the progress record, which
      // are loaded below. The cast makes both sides pointers to the same interface, so the
      // comparison is by object.
      if (service.get() != static_cast<framework::IInitializable*>(manager.get())) {
        service->Initialize();
      }
    }
    meta.TablesLoaded();
    meta.LoadUserData();
    // Runs on loaded records but before the conditions take their starting values, so whatever it
    // changes belongs to the past for the quests.
    if (beforeQuests) beforeQuests(*this);
    manager->Initialize();
  }
  TavexQuestManager& Manager() { return *meta.Get<TavexQuestManager>(); }
  TavexQuestController& Quest(const std::string& id) { return *Manager().GetController(id); }
  int Status(const std::string& id) { return static_cast<int>(Quest(id).Progress()->Status); }
  void Tick() { Manager().Tick(); }
  void Earn(int amount, const std::string& id = "Coin") {
    meta.Get<metagame::TavexInventoryDataController>()->AddCurrency(amount, id).Forget();
  }
  int Balance(const std::string& id = "Coin") {
    return meta.Get<metagame::TavexInventoryDataController>()->GetCurrencyValue(id);
  }

  MetaCoreScope meta;
  std::vector<std::string> signals;
};

std::string At(DateTime time) { return time.ToString(); }

// Covers several items in one cell, keys that are absent or unknown in the JSON, and a row whose
// cells are left empty.
TEST(QuestTable, ReadsEveryKindOfCell) {
  QuestTableText table;
  table.Add(
      {.id = "q",
       .tags = "Daily;Chest",
       .rewards = R"(Currency:{"Id":"Coin","Value":20,"Image":"coin","Extra":1};)"
                  R"(Currency:{"Id":"bow","Value":1})",
       .complete = R"(CollectCurrency:{"CurrencyId":"Gem","Count":500};WatchAdCount:{"Count":3})",
       .reset = "NewDay:{}"});
  table.Add({.id = "empty", .rewards = ""});
  TavexQuestBlueprint blueprint;
  tables::LoadCsv(blueprint, table.Text());

  const QuestRecord& q = blueprint["q"];
  EXPECT_TRUE(q.HasTag("Daily") && q.HasTag("Chest"));
  // Tags match by exact case, so "Daily" in the cell does not answer to "daily".
  EXPECT_FALSE(q.HasTag("daily"));
  ASSERT_EQ(q.Rewards.size(), 2u);
  EXPECT_EQ(q.Rewards[0]->Id, "Coin");
  EXPECT_EQ(q.Rewards[0]->Value, 20);
  // The second reward's JSON has no Image, which leaves the text empty; the unknown key Extra in
  // the first one is ignored rather than rejected.
  EXPECT_EQ(q.Rewards[1]->Image, "");
  ASSERT_EQ(q.CompleteConditions.size(), 2u);
  // The list holds base pointers, so the cast is what proves that the name before ':' chose the
  // right class.
  const auto* collect =
      dynamic_cast<const CollectCurrencyCondition*>(q.CompleteConditions[0].get());
  ASSERT_NE(collect, nullptr);
  EXPECT_EQ(collect->CurrencyId, "Gem");
  EXPECT_EQ(collect->Count, 500);
  EXPECT_NE(dynamic_cast<const WatchAdCountCondition*>(q.CompleteConditions[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<const NewDayCondition*>(q.ResetConditions.at(0).get()), nullptr);
  // An empty tag cell is the set of the empty text; empty lists are empty.
  const QuestRecord& empty = blueprint["empty"];
  EXPECT_TRUE(empty.HasTag(""));
  EXPECT_TRUE(empty.Rewards.empty() && empty.StartConditions.empty());
  // The keys must come back in row order, not sorted, because quests are set up in that order and
  // a condition may depend on an earlier row.
  EXPECT_EQ(std::vector<std::string>(blueprint.Keys().begin(), blueprint.Keys().end()),
            (std::vector<std::string>{"q", "empty"}));
}

// Keeps the shipped table and QuestConditionKinds in step in both directions: a kind that no quest
// uses fails, and so does a used kind that is not listed.
TEST(QuestTable, TheShippedTableReadsAndUsesEveryConditionKind) {
  std::ifstream file(BRAMBLET_TESTDATA_DIR "/../content/Resources/BlueprintData/TavexQuest.csv");
  std::stringstream text;
  text << file.rdbuf();
  TavexQuestBlueprint blueprint;
  tables::LoadCsv(blueprint, text.str());
  std::set<std::string> kinds;
  for (const QuestRecord& quest : blueprint.Values()) {
    EXPECT_EQ(quest.Rewards.size(), 1u) << quest.Id;
    for (const auto* list : {&quest.StartConditions, &quest.ShowConditions,
                             &quest.CompleteConditions, &quest.ResetConditions}) {
      // The concrete type of each object is recorded, not its declared one; the set keeps one
      // entry however many quests use the kind.
      for (const auto& condition : *list) kinds.insert(typeid(*condition).name());
    }
  }
  std::size_t listed = 0;
  framework::ReflectionExtensions::ForEachType(QuestConditionKinds{}, [&]<class T>() {
    EXPECT_TRUE(kinds.contains(typeid(T).name())) << platform::TypeName<T>();
    ++listed;
  });
  // The loop has checked that each listed kind is in the set, so equal sizes mean that the set
  // holds nothing else.
  EXPECT_EQ(kinds.size(), listed);
}

TEST(QuestTable, RejectsBadCellsAndNamesKindsBySuffix) {
  struct Case {
    std::string cell;
    std::string error;
  };
  // The first cell ends in ';', which yields an empty last item without a ':'. The third uses the
  // full class name, but kinds are known by the name without its suffix. The last one breaks off
  // inside its JSON.
  for (const Case& c : std::vector<Case>{{"ReachLevel:{\"Level\":1};", "'Name:{json}'"},
                                         {"ReachLevel", "'Name:{json}'"},
                                         {"ReachLevelCondition:{}", "ReachLevelCondition"},
                                         {"ReachLevel:{\"Level\":", "JSON"}}) {
    QuestTableText table;
    table.Add({.id = "q", .complete = c.cell});
    TavexQuestBlueprint blueprint;
    try {
      tables::LoadCsv(blueprint, table.Text());
      ADD_FAILURE() << c.cell << " was read";
    } catch (const std::exception& error) {
      SCOPED_TRACE(c.cell);
      SCOPED_TRACE(error.what());
      // For broken JSON the test asks just for an exception, since the wording belongs to the
      // parser; the other cases must name what was wrong.
      if (c.error != "JSON") {
        EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos);
      }
    }
  }
  // The suffix is dropped only where the class name ends with it.
  struct Sparkle final : ICondition {
    std::shared_ptr<IProgress> SetupProgress() const override { return nullptr; }
  };
  EXPECT_EQ(QuestKindRegistry<ICondition>::NameOf("Sparkle"), "Sparkle");
  EXPECT_EQ(QuestKindRegistry<ICondition>::NameOf("NewDayCondition"), "NewDay");
  EXPECT_EQ(QuestKindRegistry<IRedirectTarget>::NameOf("OpenScreenRedirectTarget"), "OpenScreen");
  // The same kind listed twice would claim one cell name twice, so building the registry throws.
  EXPECT_THROW(
      QuestKindRegistry<ICondition>(platform::di::Types<NewDayCondition, NewDayCondition>{}),
      std::logic_error);
}

// One quest whose only complete condition is the case's; `act` drives the game after start-up.
TEST(QuestConditions, EachKindReportsItsProgressFromTheGame) {
  struct Case {
    std::string name;
    std::string complete;
    std::function<void(QuestWorld&)> before;  // before the quests are set up
    std::function<void(QuestWorld&)> act;
    // Expected progress is not capped at max: the currency case ends at 110 of 100.
    float current;
    float max;
  };
  // This is a Thursday at midnight, the first day of a month and a year. Cases that do not set the
  // clock themselves count from here.
  const DateTime start(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  // Meant for the before step, so that a condition which remembers its starting time remembers
  // this one.
  const auto setClock = [](DateTime time) {
    return [time](QuestWorld& w) { w.meta.clock->SetNow(time); };
  };
  // Meant for the act step: it moves the clock after the conditions have started, which is what
  // the day, week and month kinds compare against.
  const auto advance = [](platform::TimeSpan by) {
    return [by](QuestWorld& w) { w.meta.clock->Advance(by); };
  };
  const auto nothing = [](QuestWorld&) {};
  // The time cases sit on boundaries. AfterTime at exactly Begin reports 0, and BeforeTime at
  // exactly End has stopped holding. Weeks begin on Sunday: Saturday 3 January plus one day is a
  // new week, while Sunday 4 January plus six days is still the same one. December to January must
  // count as a new month although the month number falls from 12 to 1.
  const std::vector<Case> cases{
      {"collect currency counts spending against it",
       R"(CollectCurrency:{"CurrencyId":"Coin","Count":100})", nothing,
       [](QuestWorld& w) {
         // 60 - 20 + 70 gives 110, so spending lowers the count, and the 5 Gem are left out
         // because the condition names Coin.
         w.Earn(60);
         w.Earn(-20);
         w.Earn(70);
         w.Earn(5, "Gem");
       },
       110, 100},
      {"reach level", R"(ReachLevel:{"Level":2})", nothing,
       [](QuestWorld& w) { w.meta.Get<metagame::TavexLevelDataController>()->PassCurrentLevel(); },
       1, 1},
      {"after time is strict", "AfterTime:{\"Begin\":\"" + At(start) + "\"}", nothing, nothing, 0,
       1},
      {"after time holds from the next tick", "AfterTime:{\"Begin\":\"" + At(start) + "\"}",
       nothing, advance(platform::TimeSpan(1)), 1, 1},
      {"before time ends at its end", "BeforeTime:{\"End\":\"" + At(start.AddSeconds(1)) + "\"}",
       nothing, advance(platform::TimeSpan::FromSeconds(1)), 0, 1},
      {"in time range",
       "InTimeRange:{\"Begin\":\"" + At(start.AddDays(-1)) + "\",\"End\":\"" +
           At(start.AddDays(1)) + "\"}",
       nothing, nothing, 1, 1},
      {"new day from 23:59", "NewDay:{}",
       setClock(DateTime(2026, 3, 3, 23, 59, 0, DateTimeKind::Utc)),
       advance(platform::TimeSpan::FromMinutes(1)), 1, 1},
      {"new day not within the day", "NewDay:{}", nothing,
       advance(platform::TimeSpan::FromHours(23)), 0, 1},
      {"new week from Saturday on Sunday", "NewWeek:{}",
       setClock(DateTime(2026, 1, 3, 12, 0, 0, DateTimeKind::Utc)),
       advance(platform::TimeSpan::FromDays(1)), 1, 1},
      {"new week not from Sunday to Saturday", "NewWeek:{}",
       setClock(DateTime(2026, 1, 4, 0, 0, 0, DateTimeKind::Utc)),
       advance(platform::TimeSpan::FromDays(6)), 0, 1},
      {"new month from December to January", "NewMonth:{}",
       setClock(DateTime(2026, 12, 31, 0, 0, 0, DateTimeKind::Utc)),
       advance(platform::TimeSpan::FromDays(1)), 1, 1},
      {"new month from January to February", "NewMonth:{}", nothing,
       advance(platform::TimeSpan::FromDays(31)), 1, 1},
      {"watch ads counts from its start", R"(WatchAdCount:{"Count":2})",
       [](QuestWorld& w) {
         // These five ads come before the quest is set up and must not count. With the single one
         // in act, the progress is 1 of 2 rather than 6.
         for (int i = 0; i < 5; ++i)
           w.meta.Get<metagame::TavexAdsController>()->UpdateWatchedRewardedAds();
       },
       [](QuestWorld& w) {
         w.meta.Get<metagame::TavexAdsController>()->UpdateWatchedRewardedAds();
       },
       1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuestTableText table;
    table.Add({.id = "q", .complete = c.complete});
    // A new world per case, so no clock, balance or progress carries over to the next one.
    QuestWorld world(table);
    // Comes before Start, because conditions may read the clock while they are set up; a case's
    // own before step can still override it.
    world.meta.clock->SetNow(start);
    world.Start(c.before);
    c.act(world);
    world.Tick();
    const auto handlers = world.Quest("q").GetCompleteProgressHandlers();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_FLOAT_EQ(handlers[0]->CurrentProgress(), c.current);
    EXPECT_FLOAT_EQ(handlers[0]->MaxProgress(), c.max);
    // The quest has no start or show conditions, so it is already at 3, and one tick adds the
    // completed flag, 4, exactly when the progress has reached its maximum.
    EXPECT_EQ(world.Status("q"), c.current >= c.max ? 7 : 3);
  }
}

// The rows are updated in table order within a tick. At its turn, count has seen just first
// complete, 1 of 2, so it stays open; after and second then raise it to 3, and it completes on the
// next tick. No completed quest carries the tag Daily, so tagged stays at 0.
TEST(QuestConditions, OtherQuestsCountOnceEachWhenCompletedWhileShown) {
  const std::string now = R"(AfterTime:{"Begin":"2000-01-01T00:00:00Z"})";
  QuestTableText table;
  table.Add({.id = "first", .complete = now})
      .Add({.id = "count", .complete = R"(CompleteQuestCount:{"Count":2})"})
      .Add({.id = "tagged", .complete = R"(CompleteQuestCount:{"Tag":"Daily","Count":1})"})
      .Add({.id = "after", .complete = R"(CompleteQuest:{"QuestId":"first"})"})
      .Add({.id = "second", .complete = now});
  QuestWorld world(table);
  world.Start();
  world.Tick();  // first, after (behind first in the order) and second complete
  EXPECT_EQ(world.Quest("count").GetCompleteProgressHandlers()[0]->CurrentProgress(), 3);
  EXPECT_EQ(world.Quest("tagged").GetCompleteProgressHandlers()[0]->CurrentProgress(), 0);
  // A quest behind the one it names completes in the same tick, since first has already been
  // updated when its turn comes.
  EXPECT_EQ(world.Status("after"), 7);
  world.Tick();
  EXPECT_EQ(world.Status("count"), 7);
  // The order of the signals shows the row order inside the first tick, with count following alone
  // in the second.
  EXPECT_EQ(world.signals, (std::vector<std::string>{"first 7", "after 7", "second 7", "count 7"}));
}

// The row early is set up before late has been, so the quest it names cannot be found yet and
// Start throws.
TEST(QuestConditions, CompleteQuestMustNameAnEarlierRow) {
  QuestTableText table;
  table.Add({.id = "early", .complete = R"(CompleteQuest:{"QuestId":"late"})"}).Add({.id = "late"});
  QuestWorld world(table);
  EXPECT_THROW(world.Start(), std::out_of_range);
}

TEST(QuestProgress, StatusesGrowStepByStepWithOneSignalPerChange) {
  const std::string never = R"(ReachLevel:{"Level":99})";
  const std::string level2 = R"(ReachLevel:{"Level":2})";
  QuestTableText table;
  table.Add({.id = "open"})
      .Add({.id = "hidden", .show = level2})
      .Add({.id = "waiting", .start = level2, .complete = never});
  QuestWorld world(table);
  world.Start();
  // Steps without conditions are granted during set-up and fire no signal; the list checked at the
  // end begins with the changes of the first tick. Here open has both flags, hidden lacks Shown
  // and waiting lacks Started.
  EXPECT_EQ(world.Status("open"), 3);
  EXPECT_EQ(world.Status("hidden"), 1);
  EXPECT_EQ(world.Status("waiting"), 2);
  world.Tick();
  // Completion does not wait for the show conditions: started and completed is 5.
  EXPECT_EQ(world.Status("open"), 7);
  EXPECT_EQ(world.Status("hidden"), 5);
  world.Quest("hidden").CollectReward().Forget();
  EXPECT_EQ(world.Status("hidden"), 5) << "collection needs Shown";
  world.meta.Get<metagame::TavexLevelDataController>()->PassCurrentLevel();
  world.Tick();
  EXPECT_EQ(world.Status("hidden"), 7);
  // Reaching level 2 adds Started to Shown, 2 + 1 = 3. Its complete condition asks for level 99,
  // so it goes no further.
  EXPECT_EQ(world.Status("waiting"), 3);
  EXPECT_EQ(world.signals,
            (std::vector<std::string>{"open 7", "hidden 5", "hidden 7", "waiting 3"}));
}

TEST(QuestProgress, AQuestIsCollectedOnceAndOnlyWhenCompleted) {
  QuestTableText table;
  table
      .Add({.id = "done",
            .rewards = R"(Currency:{"Id":"Coin","Value":20};Currency:{"Id":"bow","Value":1})"})
      .Add({.id = "busy", .complete = R"(ReachLevel:{"Level":99})"});
  QuestWorld world(table);
  world.Start();
  world.Tick();
  // A quest in progress has status 3, so collecting returns without paying and leaves the status
  // alone.
  world.Quest("busy").CollectReward().Forget();
  EXPECT_EQ(world.Status("busy"), 3);
  EXPECT_EQ(world.Balance(), 0);
  world.Quest("done").CollectReward().Forget();
  // The second call finds status 15 and returns, which is why the balance below is 20 and not 40.
  world.Quest("done").CollectReward().Forget();
  // One frame of the loop lets the grants started by the collection finish before the balance is
  // read.
  world.meta.loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(world.Status("done"), 15);
  EXPECT_EQ(world.Balance(), 20);
  // A Currency reward can also name an item: bow ends up among the items instead of in a balance.
  EXPECT_TRUE(world.meta.Get<metagame::TavexInventoryDataController>()->HasItem("bow"));
  EXPECT_EQ(world.signals, (std::vector<std::string>{"done 7"})) << "collecting fires nothing";
}

TEST(QuestProgress, ADailyQuestResetsAfterMidnightOnceCollected) {
  QuestTableText table;
  table.Add({.id = "daily",
             .complete = R"(CollectCurrency:{"CurrencyId":"Coin","Count":10})",
             .reset = "NewDay:{}"});
  QuestWorld world(table);
  world.meta.clock->SetNow(DateTime(2026, 5, 5, 22, 0, 0, DateTimeKind::Utc));
  world.Start();
  world.Earn(10);
  world.Tick();
  ASSERT_EQ(world.Status("daily"), 7);
  // 22:00 plus three hours is 01:00 on the next day, so the reset condition holds from here on.
  world.meta.clock->Advance(platform::TimeSpan::FromHours(3));
  world.Tick();
  // Status 7 blocks the reset, so a reward that has been earned is not lost at midnight.
  EXPECT_EQ(world.Status("daily"), 7) << "waits for its collection";
  world.Quest("daily").CollectReward().Forget();
  world.Tick();
  // A fresh progress: the count and the day begin again.
  EXPECT_EQ(world.Status("daily"), 3);
  // The 10 coins earned before the reset do not count again; the quest needs new earnings.
  EXPECT_EQ(world.Quest("daily").GetCompleteProgressHandlers()[0]->CurrentProgress(), 0);
  // A second tick on the same day must change nothing: the new day condition now counts from
  // 01:00, so it does not reset the quest over and over.
  world.Tick();
  EXPECT_EQ(world.Status("daily"), 3);
}

TEST(QuestProgress, StoredProgressKeepsItsKindsAndMustMatchTheTable) {
  QuestTableText table;
  table.Add({.id = "q",
             .complete = R"(CollectCurrency:{"CurrencyId":"Coin","Count":100})",
             .reset = "NewWeek:{}"});
  std::string stored;
  {
    // The inner scope ends this world before the stored text is used, so the later checks depend
    // on the text alone.
    QuestWorld world(table);
    world.Start();
    world.Earn(30);
    stored = platform::SerializeJson(*world.meta.Get<TavexQuestProgress>());
  }
  // The class name is part of the stored data, so renaming a progress type makes existing saves
  // unreadable.
  EXPECT_NE(stored.find("\"$type\":\"CollectCurrencyCondition.Progress\""), std::string::npos);
  const auto read = platform::DeserializeJson<TavexQuestProgress>(stored);
  const auto& quest = *read.Storage.at("q");
  EXPECT_EQ(quest.Status, QuestStatus::NotCompleted);
  // The 30 earned coins and the concrete type both survive the trip through the text.
  EXPECT_EQ(
      dynamic_cast<const CollectCurrencyCondition::Progress&>(*quest.CompleteProgress.at(0)).Count,
      30);
  EXPECT_TRUE(
      dynamic_cast<const NewWeekCondition::Progress&>(*quest.ResetProgress.at(0)).StartTime);

  std::string unknown = stored;
  // Both names are 24 characters long, so just the name changes and the rest of the JSON stays
  // well formed; reading must then fail on the unknown type.
  unknown.replace(unknown.find("CollectCurrencyCondition"), 24, "SomethingElseCondition00");
  EXPECT_THROW(platform::DeserializeJson<TavexQuestProgress>(unknown), platform::JsonError);

  // The table's list grew after the progress was stored.
  QuestTableText grown;
  grown.Add({.id = "q",
             .complete = R"(CollectCurrency:{"CurrencyId":"Coin","Count":100};NewDay:{})",
             .reset = "NewWeek:{}"});
  QuestWorld world(grown);
  // The old progress is put in place before Start, so set-up meets one stored complete entry where
  // the table now lists two.
  world.meta.Get<TavexQuestProgress>()->Storage = read.Storage;
  try {
    world.Start();
    ADD_FAILURE() << "set up";
  } catch (const std::logic_error& error) {
    // The stored status is 3, so the quest still needs its complete handlers, and the controller
    // finds two conditions against one progress. The reset lists still match, one to one.
    EXPECT_STREQ(error.what(), "The number of items is different");
  }
}

}  // namespace
}  // namespace metagame_screens
