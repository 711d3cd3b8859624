/*
 * Runs one scenario for each startup mode and checks when the pools appear: on waking, after the
 * first frame, or only on a direct call. The component finds the fixture's manager by itself, as
 * the one built last, so the manager must exist before the component wakes.
 */
#include "framework/pools/startup_pool.hpp"

#include <gtest/gtest.h>

#include "framework/assets/game_assets.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace framework {
namespace {

struct StartupPoolCase {
  const char* name;
  // The two flags below are the state expected right after the object is switched on, and again
  // one frame later.
  StartupPoolMode mode;
  bool createdWhenWoken;
  bool createdAfterFirstFrame;
};

class StartupPoolTest : public ::testing::TestWithParam<StartupPoolCase> {
 protected:
  platform::TestLoop loop;
  platform::Engine engine{loop};
  // The catalogue is empty because the templates here are scene objects passed directly, so
  // nothing is loaded by name.
  std::shared_ptr<ObjectPoolManager> manager = std::make_shared<ObjectPoolManager>(
      std::make_shared<GameAssets>(std::make_shared<platform::storage::AssetCatalogue>(
          platform::storage::CatalogueIndex(),
          platform::storage::AssetLoaderRegistry::WithDefaults(), loop)));
};

TEST_P(StartupPoolTest, MakesItsPoolsOnceAtTheMomentItsModeNames) {
  const StartupPoolCase& c = GetParam();
  platform::GameObject& coin = engine.CreateGameObject("Coin");
  platform::GameObject& gem = engine.CreateGameObject("Gem");
  platform::GameObject& holder = engine.CreateGameObject("Startup");
  holder.SetActive(false);  // set up as a scene file would, before it wakes
  auto& startup = holder.AddComponent<StartupPool>();
  startup.startupPoolMode = c.mode;
  startup.startupPools = {{2, coin}, {1, gem}};

  holder.SetActive(true);
  // No frame has run yet, so only the Awake mode can have made its pools.
  EXPECT_EQ(manager->PoolOf(coin) != nullptr, c.createdWhenWoken);
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(manager->PoolOf(coin) != nullptr, c.createdAfterFirstFrame);

  // For Awake and Start both calls are repeats that do nothing. For CallManually the first call
  // makes the pools and the second does nothing.
  startup.CreateStartupPools();
  startup.CreateStartupPools();
  ASSERT_NE(manager->PoolOf(coin), nullptr);
  // The sizes are exactly those configured, 2 and 1, so the repeated calls added no copies.
  EXPECT_EQ(manager->PoolOf(coin)->PooledObjects().size(), 2u);
  EXPECT_EQ(manager->PoolOf(gem)->PooledObjects().size(), 1u);
  EXPECT_TRUE(startup.StartupPoolsCreated());
  EXPECT_EQ(manager->PoolOf(coin)->GetTransform().Parent()->GetGameObject().Name(),
            "ObjectPoolManager");
}

// CallManually expects false twice: neither waking nor the first frame may make its pools.
INSTANTIATE_TEST_SUITE_P(
    Modes, StartupPoolTest,
    ::testing::Values(StartupPoolCase{"Awake", StartupPoolMode::Awake, true, true},
                      StartupPoolCase{"Start", StartupPoolMode::Start, false, true},
                      StartupPoolCase{"CallManually", StartupPoolMode::CallManually, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace framework
