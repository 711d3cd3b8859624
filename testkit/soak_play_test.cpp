// Fifty level-and-run cycles in one game (no restart): from the tenth on, the engine's live
// objects, the pools' copies and the heap stay where they were.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "framework/pools/object_pool.hpp"
#include "platform/core/heap_usage.hpp"
#include "platform/core/type_name.hpp"
#include "platform/sdk/appsflyer/simulated_appsflyer.hpp"
#include "platform/sdk/bytebrew/simulated_bytebrew.hpp"
#include "platform/sdk/consent/simulated_consent_sdk.hpp"
#include "platform/sdk/firebase/simulated_firebase_analytics.hpp"
#include "platform/sdk/firebase/simulated_firebase_app.hpp"
#include "platform/sdk/firebase/simulated_remote_config.hpp"
#include "testkit/testing/driver_fixture.hpp"
#include "testkit/testing/level_player.hpp"

namespace testkit {
namespace {

constexpr int kCycles = 50;
constexpr int kFirstMeasured = 10;

// Where the game stands at one level's start.
struct Footing {
  int cycle = 0;
  std::size_t objects = 0;  // live engine objects
  std::size_t pools = 0;
  std::size_t copies = 0;  // copies the pools hold, pooled or handed out
  std::size_t heap = 0;    // heap bytes in use
};

class SoakPlayTest : public testing::DriverTest {
 protected:
  Footing Measure(int cycle) {
    ForgetWhatTheTestRecorded();
    Footing at{.cycle = cycle};
    platform::Engine& engine = game->Host().GetEngine();
    at.objects = engine.LiveObjectCount();
    for (const framework::ObjectPool* pool :
         engine.FindObjectsOfType<framework::ObjectPool>(true)) {
      ++at.pools;
      at.copies += pool->PooledObjects().size() + pool->SpawnedObjects().size();
    }
    at.heap = platform::HeapBytesInUse();
    return at;
  }

  // What only a test keeps grows with play: the console capture (every line since the start)
  // and the simulated SDKs' call journals (the latest 4096 calls each, full after some forty
  // cycles). Both are emptied before each footing, so every footing holds the same rounds'
  // records; the console's error lines are kept first. The driver and the SDKs hand them out
  // read-only, for reading; the objects themselves are the host's own, not const.
  void ForgetWhatTheTestRecorded() {
    for (std::string& line : ErrorLines()) errors.push_back(std::move(line));
    const_cast<platform::ConsoleCapture&>(game->Console()).Clear();
    namespace sdk = platform::sdk;
    ClearJournal(*game->Host().MaxAds());
    ClearJournal(*game->Host().MobileAds());
    ClearJournal<sdk::consent::SimulatedConsentSdk, sdk::consent::IConsentSdk>();
    ClearJournal<sdk::firebase::SimulatedFirebaseApp, sdk::firebase::IFirebaseApp>();
    ClearJournal<sdk::firebase::SimulatedRemoteConfig, sdk::firebase::IFirebaseRemoteConfig>();
    ClearJournal<sdk::firebase::SimulatedFirebaseAnalytics, sdk::firebase::IFirebaseAnalytics>();
    ClearJournal<sdk::bytebrew::SimulatedByteBrew, sdk::bytebrew::IByteBrew>();
    ClearJournal<sdk::appsflyer::SimulatedAppsFlyer, sdk::appsflyer::IAppsFlyer>();
  }
  template <class Sdk>
  static void ClearJournal(const Sdk& simulated) {
    const_cast<platform::sdk::CallJournal&>(simulated.Journal()).Clear();
  }
  template <class Simulated, class Interface>
  void ClearJournal() {
    const auto simulated = std::dynamic_pointer_cast<Simulated>(game->Resolve<Interface>());
    if (simulated == nullptr)
      game->Fail("expected the simulated " + std::string(platform::TypeName<Interface>()));
    ClearJournal(*simulated);
  }

  std::vector<std::string> errors;
};

std::string Table(const std::vector<Footing>& footings) {
  std::string text = "cycle  objects  pools  copies  heap bytes\n";
  for (const Footing& at : footings) {
    text += fmt::format("{:5}  {:7}  {:5}  {:6}  {:10}\n", at.cycle, at.objects, at.pools,
                        at.copies, at.heap);
  }
  return text;
}

TEST_F(SoakPlayTest, FiftyLevelAndRunCyclesLeaveNoGrowthFromTheTenthOn) {
  PlayerDriver& play = Play();
  testing::LevelPlayer player(play);

  // Cycle n: the run before the n-th level played, then that level to its start (where it is
  // measured) and on until it is passed. After its last row the level table starts again at
  // its first, so the footings compared are taken at the same row's start, a round apart.
  std::vector<Footing> footings;
  int measuredRow = 0;
  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    player.PlayOn(fmt::format("cycle {} to reach its level's start", cycle),
                  [&] { return player.AtLevelStart(); });
    const int row = player.Level();
    if (cycle == kFirstMeasured) measuredRow = row;
    if (cycle >= kFirstMeasured && row == measuredRow) footings.push_back(Measure(cycle));
    player.PlayOn(fmt::format("cycle {}'s level {} to be passed", cycle, row),
                  [&] { return player.Level() != row; });
  }
  ASSERT_GE(footings.size(), 2u) << Table(footings);
  ForgetWhatTheTestRecorded();
  EXPECT_EQ(errors, std::vector<std::string>{});

  const Footing& first = footings.front();
  // Two equal footings may still differ by a few blocks: containers of the game that keep
  // their grown capacity, whatever a cycle's random draws (trivia slots, ant paths) left.
  const std::size_t tolerance = 64u << 10;
  for (const Footing& at : footings) {
    EXPECT_EQ(at.objects, first.objects) << Table(footings);
    EXPECT_EQ(at.pools, first.pools) << Table(footings);
    EXPECT_EQ(at.copies, first.copies) << Table(footings);
    EXPECT_LE(at.heap, first.heap + tolerance) << Table(footings);
  }
}

}  // namespace
}  // namespace testkit
