/*
 * Checks the keyed asset service against an AssetCatalogue fed by a small in-memory index. The
 * fixture wires index, loaders, test loop and service together; the tests ask through IGameAssets,
 * step the loop by hand so pending loads can finish, then compare handles, loader runs and
 * catalogue reference counts. Where a test does not step, it looks at the pending state or at a
 * result that must be there at once. A ConsoleCapture is made before the call whose output it
 * checks.
 */
#include "framework/assets/game_assets.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/console.hpp"
#include "platform/core/task.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/storage/catalogue_assets.hpp"

namespace framework {
namespace {

using platform::ConsoleCapture;
using platform::storage::AssetCatalogue;
using platform::storage::AssetDescriptor;
using platform::storage::AssetHandle;
using platform::storage::AssetLoaderRegistry;
using platform::storage::CatalogueEntry;
using platform::storage::CatalogueIndex;
using platform::storage::SceneInstance;

// Carries the key of the entry it was made from, so a test can tell which entry a handle led to.
struct Thing {
  std::string key;
};
// No loader here makes one; it stands for a class the caller wrongly asks for.
struct OtherThing {};

// The loaders capture the fixture, so its members have to outlive their use by the catalogue.
// Declaration order matters as well: the engine is built from the loop, so the loop comes first.
class GameAssetsTest : public ::testing::Test {
 protected:
  GameAssetsTest() {
    auto index = CatalogueIndex::Parse({{"Sword", {{"type", "thing"}}},
                                        {"Shield", {{"type", "thing"}}},
                                        {"Broken", {{"type", "thing"}, {"fail", true}}},
                                        {"Icon", {{"type", "sprite"}}},
                                        {"Popup", {{"type", "prefab"}}},
                                        {"1.MainScene", {{"type", "scene"}}}},
                                       "/content");
    auto loaders = AssetLoaderRegistry::WithDefaults();
    loaders.Register<Thing>("thing", [this](const CatalogueEntry& entry) {
      // Counted before the throw, so a failed run shows up too: one try at "Broken" leaves its
      // count at 1.
      ++loads[entry.Key];
      if (entry.Fields.contains("fail")) throw std::runtime_error("cannot make it");
      return std::make_shared<Thing>(Thing{entry.Key});
    });
    loaders.Register<platform::Prefab>("prefab", [this](const CatalogueEntry& entry) {
      return platform::Prefab::FromJson(engine, platform::Json{{"name", entry.Key}}, entry.Key);
    });
    catalogue = std::make_shared<AssetCatalogue>(std::move(index), std::move(loaders), loop);
    assets = std::make_shared<GameAssets>(catalogue);
  }

  platform::TestLoop loop;
  platform::Engine engine{loop};
  std::map<std::string, int> loads;
  std::shared_ptr<AssetCatalogue> catalogue;
  std::shared_ptr<GameAssets> assets;
  // Goes through the interface because the LoadAssetAsync<T> and ForceLoadAsset<T> templates live
  // there; an override of LoadAssetAsync in a subclass hides the base templates of that name
  // unless it redeclares them.
  IGameAssets& service() { return *assets; }
};

TEST_F(GameAssetsTest, RequestsOfOneKeyShareOneLoadUntilItIsReleased) {
  auto first = service().LoadAssetAsync<Thing>("Sword");
  auto second = service().LoadAssetAsync<Thing>("Sword");
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first.IsDone());

  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(first.Result<Thing>()->key, "Sword");
  EXPECT_EQ(service().LoadAssetAsync<Thing>("Sword"), first);
  EXPECT_EQ(loads["Sword"], 1);
  // The count is the service's own hold, not the number of callers: three requests so far, one
  // reference, hence one release brings it to 0.
  EXPECT_EQ(catalogue->ReferenceCount("Sword"), 1);

  service().ReleaseAsset("Sword");
  EXPECT_EQ(catalogue->ReferenceCount("Sword"), 0);
  auto again = service().LoadAssetAsync<Thing>("Sword");
  EXPECT_NE(again, first);
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(loads["Sword"], 2);
}

TEST_F(GameAssetsTest, AKeyReleasedWhileLoadingDoesNotComeBack) {
  auto pending = service().LoadAssetAsync<Thing>("Sword");
  service().ReleaseAsset("Sword");
  // Release acts on the shared load, so the copy of the handle kept by the caller goes invalid
  // too.
  EXPECT_FALSE(pending.IsValid());
  // Gives the dropped load a frame in which it could finish; the second release below warns only
  // if that did not put the key back.
  loop.Step(platform::TestLoop::kFrame);

  ConsoleCapture capture;
  service().ReleaseAsset("Sword");
  EXPECT_TRUE(capture.Contains("It is not loading or loaded."));
}

TEST_F(GameAssetsTest, AFailedLoadStaysCachedUntilReleased) {
  ConsoleCapture capture;
  auto failed = service().LoadAssetAsync<Thing>("Broken");
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_TRUE(failed.Failed());
  // The failed handle is shared like a good one, so asking again does not retry; the loader runs a
  // second time only after the release below.
  EXPECT_EQ(service().LoadAssetAsync<Thing>("Broken"), failed);
  EXPECT_EQ(loads["Broken"], 1);

  service().ReleaseAsset("Broken");
  service().LoadAssetAsync<Thing>("Broken");
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(loads["Broken"], 2);
}

TEST_F(GameAssetsTest, AKeyThatCannotStartGivesAnEmptyHandleAndAnError) {
  ConsoleCapture capture;
  auto unknown = service().LoadAssetAsync<Thing>("Nothing");
  EXPECT_FALSE(unknown.IsValid());
  // One line exactly: an invalid handle skips the class check in LoadAssetAsync<T>, so Mismatch
  // adds no second error. The assertion also guards the index [0] that follows.
  ASSERT_EQ(capture.Texts(platform::LogLevel::Error).size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // rest of the message is left open.
  EXPECT_EQ(capture.Texts(platform::LogLevel::Error)[0].rfind(
                "Unable to load load assets Nothing, error: ", 0),
            0u);
}

TEST_F(GameAssetsTest, AnotherClassGivesAnEmptyHandleAndLeavesTheSharedLoadAlone) {
  auto sword = service().LoadAssetAsync<Thing>("Sword");
  ConsoleCapture capture;
  // The loop has not stepped yet, so the wrong class is noticed while the load is still pending.
  EXPECT_FALSE(service().LoadAssetAsync<OtherThing>("Sword").IsValid());
  EXPECT_EQ(capture.Texts(platform::LogLevel::Error),
            std::vector<std::string>{
                "Unable to load load assets Sword, error: The asset is not a OtherThing"});
  EXPECT_EQ(service().LoadAssetAsync<Thing>("Sword"), sword);
  service().ReleaseAsset("Sword");
  // No warning from the service means the release found the key still held; the count of 0 then
  // shows that the mismatched request had added no reference of its own.
  EXPECT_FALSE(capture.Contains("[GameAssets]"));
  EXPECT_EQ(catalogue->ReferenceCount("Sword"), 0);
}

TEST_F(GameAssetsTest, ReleasingWhatIsNotHeldWarnsAndReleasesNothing) {
  ConsoleCapture capture;
  service().ReleaseAsset("Shield");
  EXPECT_EQ(capture.Texts(platform::LogLevel::Warning),
            std::vector<std::string>{
                "[GameAssets] Cannot ReleaseAsset RuntimeKey 'Shield': It is not loading or "
                "loaded."});
}

TEST_F(GameAssetsTest, PreloadLoadsEveryKeyInOrderAndRejectsAnEmptyList) {
  // The reverse of the index order, so the handles can only match if they follow the list.
  const std::vector<std::string> keys{"Shield", "Sword"};
  auto handles = service().PreloadAsync<Thing>("1.MainScene", keys);
  ASSERT_EQ(handles.size(), 2u);
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(handles[0].Result<Thing>()->key, "Shield");
  EXPECT_EQ(handles[1], service().LoadAssetAsync<Thing>("Sword"));

  // Caught by hand because the text matters too: what() must be exactly "keys".
  try {
    service().PreloadAsync<Thing>("", {});
    FAIL() << "an empty key list was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "keys");
  }
}

TEST_F(GameAssetsTest, ForceLoadCompletesAPendingLoadAtOnce) {
  // No frame is stepped in this test; the pending load is completed inside ForceLoadAsset.
  auto sword = service().ForceLoadAsset<Thing>("Sword");
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->key, "Sword");
  EXPECT_EQ(service().LoadAssetAsync<Thing>("Sword").Result<Thing>(), sword);
  EXPECT_EQ(service().ForceLoadAsset<AssetDescriptor>("Icon")->Key, "Icon");

  ConsoleCapture capture;
  // The handle here is valid but failed, so the null comes from its Result and not from the early
  // return for an empty handle.
  EXPECT_EQ(service().ForceLoadAsset<Thing>("Broken"), nullptr);
  EXPECT_EQ(loads["Sword"], 1);
}

TEST_F(GameAssetsTest, ASceneLoadedWithoutActivationIsSharedUntilActivated) {
  auto scene = service().LoadSceneAsync("1.MainScene", platform::storage::LoadSceneMode::Single,
                                        /*activeOnLoad=*/false);
  // This call uses the default activeOnLoad of true, yet it only joins the pending load: the scene
  // is still not activated after the step.
  EXPECT_EQ(service().LoadSceneAsync("1.MainScene"), scene);
  loop.Step(platform::TestLoop::kFrame);
  ASSERT_TRUE(scene.Succeeded());
  auto instance = scene.Result<SceneInstance>();
  EXPECT_FALSE(instance->IsActivated());
  EXPECT_EQ(service().LoadSceneAsync("1.MainScene"), scene);

  // Activation is a task of its own and gets another frame to complete.
  auto activation = instance->ActivateAsync();
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_TRUE(activation.IsCompleted());
  EXPECT_TRUE(instance->IsActivated());

  service().ReleaseAsset("1.MainScene");
  EXPECT_NE(service().LoadSceneAsync("1.MainScene"), scene);
}

TEST_F(GameAssetsTest, InstantiateMakesANewTrackedCopyAtEveryCall) {
  auto& parent = engine.CreateGameObject("Canvas");
  auto first = service().InstantiateAsync("Popup", {1, 2, 0}, platform::Quaternion::Identity(),
                                          &parent.GetTransform());
  auto second = service().InstantiateAsync("Popup", {}, platform::Quaternion::Identity(), nullptr,
                                           /*trackHandle=*/false);
  loop.Step(platform::TestLoop::kFrame);
  ASSERT_TRUE(first.IsCompleted());
  ASSERT_TRUE(second.IsCompleted());
  platform::GameObject* copy = first.Result().Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, second.Result().Get());
  EXPECT_EQ(copy->Name(), "Popup");
  EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
  EXPECT_EQ(copy->GetTransform().Position().x, 1);
  // Two copies exist but the second was made with trackHandle false, so it does not count.
  EXPECT_EQ(catalogue->ReferenceCount("Popup"), 1);  // only the tracked copy holds one

  EXPECT_TRUE(catalogue->ReleaseInstance(GameAssets::InstanceIdOf(*copy)));
  EXPECT_EQ(catalogue->ReferenceCount("Popup"), 0);
  EXPECT_TRUE(first.Result());  // the copy outlives its template

  auto unknown = service().InstantiateAsync("Nothing", {}, platform::Quaternion::Identity());
  // Faulted without a step, since a key missing from the index cannot even start loading.
  EXPECT_TRUE(unknown.IsFaulted());
}

}  // namespace
}  // namespace framework
