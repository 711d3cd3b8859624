/*
 * Runs the manager with a pool and an asset catalogue on a test loop whose time moves only when a
 * test asks for it. The fixture builds its prefabs from JSON in a loader of its own, so the two
 * effects differ just in name and looping. The tests then let time pass and compare a
 * self-recycling effect with a kept one through the tracked count, the active flag of the objects
 * and a counter raised by the callbacks.
 */
#include "game/vfx/vfx_manager.hpp"

#include <gtest/gtest.h>

#include "framework/assets/game_assets.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/media_components.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace game {
namespace {

using platform::media::ParticleSystem;

// "Sparks" is a one-second effect; "Smoke" loops until it is stopped.
class VFXManagerTest : public ::testing::Test {
 protected:
  VFXManagerTest() {
    // The component types are registered before a prefab is built, because the JSON below names
    // its component by class.
    platform::media::RegisterMediaComponents(engine.Components());
    auto index = platform::storage::CatalogueIndex::Parse(
        {{"Sparks", {{"type", "prefab"}}}, {"Smoke", {{"type", "prefab"}}}}, "/content");
    auto loaders = platform::storage::AssetLoaderRegistry::WithDefaults();
    loaders.Register<platform::Prefab>(
        "prefab", [this](const platform::storage::CatalogueEntry& entry) {
          const bool looping = entry.Key == "Smoke";
          // Without looping the last particle is emitted by 0.5 seconds and lives another 0.5, so
          // the effect is over after about 1 second.
          platform::Json effect =
              platform::Json::parse(R"({"components": [{"class": "ParticleSystem",
              "fields": {"duration": 0.5, "startLifetime": 0.5}}]})");
          effect["name"] = entry.Key;
          effect["components"][0]["fields"]["looping"] = looping;
          return platform::Prefab::FromJson(engine, effect, entry.Key);
        });
    auto catalogue = std::make_shared<platform::storage::AssetCatalogue>(std::move(index),
                                                                         std::move(loaders), loop);
    auto assets = std::make_shared<framework::GameAssets>(catalogue);
    pools = std::make_shared<framework::ObjectPoolManager>(assets);
    vfx = std::make_shared<VFXManager>(assets, pools);
  }

  // The order matters: the engine is built on the loop, and as members are destroyed in reverse,
  // the fixture lets go of the manager and the pool before the engine and the loop end.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  std::shared_ptr<framework::ObjectPoolManager> pools;
  std::shared_ptr<VFXManager> vfx;
};

TEST_F(VFXManagerTest, AnAutoRecycledEffectReturnsToThePoolAndReportsOnce) {
  platform::GameObject& holder = engine.CreateGameObject("Holder");
  int completions = 0;
  ParticleSystem* sparks =
      vfx->SpawnVFX("Sparks", {1, 2, 3}, std::nullopt, platform::Vector3{2, 2, 2},
                    &holder.GetTransform(), true, [&] { ++completions; });
  ASSERT_NE(sparks, nullptr);
  EXPECT_TRUE(sparks->IsPlaying());
  EXPECT_EQ(sparks->GetTransform().LocalScale(), (platform::Vector3{2, 2, 2}));
  EXPECT_EQ(sparks->GetTransform().Parent(), &holder.GetTransform());
  // Two seconds cover the one-second effect and the frame in which the watcher notices its end.
  loop.RunFor(2.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(vfx->PlayingCount(), 0u);
  // The pointer can still be read after recycling because the pool keeps the object and only
  // deactivates it.
  EXPECT_FALSE(sparks->GetGameObject().ActiveSelf()) << "back in the pool";
}

TEST_F(VFXManagerTest, DestroyAllRecyclesAtOnceAndSilencesTheCallbacks) {
  vfx->DestroyAll();  // nothing tracked: nothing happens
  int completions = 0;
  ParticleSystem* sparks = vfx->SpawnVFX("Sparks", {}, std::nullopt, std::nullopt, nullptr, true,
                                         [&] { ++completions; });
  ParticleSystem* smoke = vfx->SpawnVFX("Smoke", {}, std::nullopt, std::nullopt, nullptr, false);
  // Sparks ends within these three seconds and raises the count to 1. Smoke loops and was spawned
  // without recycling, so it alone stays tracked.
  loop.RunFor(3.0);
  EXPECT_EQ(vfx->PlayingCount(), 1u) << "the kept effect stays";
  EXPECT_TRUE(smoke->GetGameObject().ActiveSelf());

  ParticleSystem* again = vfx->SpawnVFX("Sparks", {}, std::nullopt, std::nullopt, nullptr, true,
                                        [&] { ++completions; });
  EXPECT_EQ(again, sparks) << "the pooled copy is reused";
  vfx->DestroyAll();
  EXPECT_EQ(vfx->PlayingCount(), 0u);
  EXPECT_FALSE(smoke->GetGameObject().ActiveSelf());
  // This is longer than the cancelled run would have needed, so a watcher that outlived DestroyAll
  // would raise the count to 2.
  loop.RunFor(2.0);
  EXPECT_EQ(completions, 1) << "only the first run completed";
}

}  // namespace
}  // namespace game
