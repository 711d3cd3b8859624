/*
 * Runs whole table loads from the app's resources and checks the signals, the log lines and the
 * table contents they leave. A test names its tables as a type list, the fixture builds the
 * manager around them, and the main loop is run until the load completes. The table classes
 * declared here provoke one situation apiece: a parse error, a missing text, a record of the
 * parsing thread, and two parses that wait for each other. Parsing happens on workers, so the
 * tests look at table contents once the load has announced its end.
 */
#include "tables/loading/blueprint_reader_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/console.hpp"
#include "tables/testing/blueprint_loading_test_support.hpp"

namespace tables_loading_test {
namespace {

using platform::ConsoleCapture;
using platform::LogLevel;
using platform::di::Types;

// Its text has a good first row and then an error, so the parse fails with one row already stored.
class BrokenBlueprint final
    : public tables::GenericBlueprintReaderByRow<std::string, CurrencyRecord, BrokenBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Broken"};
};

// The resources hold no text under this name, so the load of this table fails before any parsing.
class AbsentBlueprint final
    : public tables::GenericBlueprintReaderByRow<std::string, CurrencyRecord, AbsentBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Absent", true};
};

// Notes the thread it is parsed on.
class ThreadBlueprint final
    : public tables::GenericBlueprintReaderByRow<std::string, CurrencyRecord, ThreadBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Currency"};
  platform::Task<> DeserializeFromCsv(std::string_view rawCsv) override {
    parsedOn = std::this_thread::get_id();
    return GenericBlueprintReaderByRow::DeserializeFromCsv(rawCsv);
  }
  // A default id stands for no thread, which lets the test tell a table that was never parsed from
  // one parsed on a worker.
  std::thread::id parsedOn;
};

using ResourceBlueprintTest = BlueprintLoadingTest;

TEST_F(ResourceBlueprintTest, ReadsEveryTableOnWorkersAndAnnouncesTheEndOnTheMainThread) {
  ConsoleCapture capture;
  Start<
      Types<CurrencyBlueprint, LevelBlueprint, ParamBlueprint, ServerBlueprint, ThreadBlueprint>>();
  auto bus = Get<framework::SignalBus>();
  std::size_t currenciesAtTheEnd = 0;
  bus->Subscribe<tables::LoadBlueprintDataSucceedSignal>(
      &currenciesAtTheEnd, [&] { currenciesAtTheEnd = Get<CurrencyBlueprint>()->Count(); });
  // Signals are delivered on the main thread, which here is the test's own, so the loop has to be
  // run for the load to finish.
  auto load = Get<tables::BlueprintReaderManager>()->LoadBlueprint();
  ASSERT_TRUE(loop.RunUntil([&] { return load.IsCompleted(); }));
  load.Result();

  // The Server table is counted but never read, so the count stops at 4 of 5.
  EXPECT_EQ(events,
            (std::vector<std::string>{"data 1", "read 0/5 0.00", "read 1/5 0.20", "read 2/5 0.40",
                                      "read 3/5 0.60", "read 4/5 0.80", "succeed"}));
  // The handler took this count while the signal was being delivered, so both rows were in place
  // before the end was announced.
  EXPECT_EQ(currenciesAtTheEnd, 2u);
  EXPECT_EQ(Get<CurrencyBlueprint>()->GetDataById("Gem").Max, 5);
  EXPECT_EQ(Get<LevelBlueprint>()->GetDataById(2).Name, "Forest");
  EXPECT_EQ(Get<ParamBlueprint>()->MaxSpeed, 12.5f);
  EXPECT_EQ(Get<ServerBlueprint>()->Count(), 0u);
  EXPECT_NE(Get<ThreadBlueprint>()->parsedOn, std::thread::id());
  EXPECT_NE(Get<ThreadBlueprint>()->parsedOn, std::this_thread::get_id());

  EXPECT_EQ(capture.Texts(LogLevel::Info),
            (std::vector<std::string>{"--Init Log service!--", "[BlueprintReader] Start loading",
                                      "[BlueprintReader] All blueprint are loaded"}));
  EXPECT_EQ(
      capture.Texts(LogLevel::Warning),
      std::vector<std::string>{"[BlueprintReader] " + (dataDir / "Blueprints_v0.0.1.zip").string() +
                               " is not exists!!!, Continue load from resource"});
}

// Only a table read without error is counted: one of three gives 1/3, shown as 0.33, and the
// succeed signal still follows.
TEST_F(ResourceBlueprintTest, AFailedOrMissingTableIsLoggedByNameAndTheOthersStillLoad) {
  ConsoleCapture capture;
  StartAndLoad<Types<BrokenBlueprint, CurrencyBlueprint, AbsentBlueprint>>();
  EXPECT_EQ(events,
            (std::vector<std::string>{"data 1", "read 0/3 0.00", "read 1/3 0.33", "succeed"}));
  EXPECT_EQ(Get<CurrencyBlueprint>()->Count(), 2u);
  // The table keeps the rows read before the error.
  EXPECT_EQ(Get<BrokenBlueprint>()->GetDataById("Coin").Max, 1);

  // The two failures happen on separate workers, so their log lines may come in either order.
  EXPECT_THAT(capture.Texts(LogLevel::Error),
              testing::UnorderedElementsAre("[BlueprintReader] Unable to read Broken!!!",
                                            "Load Absent blueprint error!!!"));
  const auto exceptions = capture.Texts(LogLevel::Exception);
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_TRUE(capture.Contains("No text asset BlueprintData/Absent in the resources"));
  const auto warnings = capture.Texts(LogLevel::Warning);
  EXPECT_EQ(warnings.back(), "[BlueprintReader] Unable to load Absent from resource folder!!!");
}

// With no tables the fraction is given as 1.00 instead of dividing zero by zero, and no further
// count follows.
TEST_F(ResourceBlueprintTest, WithoutTablesTheLoadEndsAtOnceWithTheCountDone) {
  StartAndLoad<Types<>>();
  EXPECT_EQ(events, (std::vector<std::string>{"data 1", "read 0/0 1.00", "succeed"}));
}

// Two tables that each wait, on their worker, until the other has started: this ends only when
// they are parsed at the same time.
std::mutex rendezvousMutex;
std::condition_variable rendezvous;
// Changed and read under rendezvousMutex while the workers run.
int started = 0;

template <class Self>
class MeetingBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, CurrencyRecord, Self> {
 public:
  platform::Task<> DeserializeFromCsv(std::string_view rawCsv) override {
    std::unique_lock lock(rendezvousMutex);
    ++started;
    rendezvous.notify_all();
    // Waiting releases the mutex so the other table can enter. The result is the predicate's
    // value, so a timeout gives false: if tables were parsed one after the other, the first would
    // give up after 30 seconds with met false.
    met = rendezvous.wait_for(lock, std::chrono::seconds(30), [] { return started == 2; });
    lock.unlock();
    return tables::GenericBlueprintReaderByRow<std::string, CurrencyRecord,
                                               Self>::DeserializeFromCsv(rawCsv);
  }
  bool met = false;
};
class FirstMeetingBlueprint final : public MeetingBlueprint<FirstMeetingBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Currency"};
};
class SecondMeetingBlueprint final : public MeetingBlueprint<SecondMeetingBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/Level"};
};

TEST_F(ResourceBlueprintTest, TablesAreParsedSideBySide) {
  // The counter outlives the test, so a repeated run in one process would otherwise count past 2
  // and the wait for exactly 2 would fail.
  started = 0;
  StartAndLoad<Types<FirstMeetingBlueprint, SecondMeetingBlueprint>>();
  EXPECT_TRUE(Get<FirstMeetingBlueprint>()->met);
  EXPECT_TRUE(Get<SecondMeetingBlueprint>()->met);
  EXPECT_EQ(events.back(), "succeed");
}

}  // namespace
}  // namespace tables_loading_test
