/*
 * Drives the pool manager against a real engine, an asset catalogue and a loop that is stepped by
 * hand. The fixture gives each test a fresh manager with two kinds of template: "Coin", which the
 * test holds and passes directly, and "Bubble", which is reached only by its catalogue name. Tests
 * that destroy objects step the loop one frame before checking what is gone, and hold those
 * objects as Ref so they can still be tested and compared afterwards.
 */
#include "framework/pools/object_pool_manager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/assets/game_assets.hpp"
#include "framework/di/inject_attribute.hpp"
#include "framework/pools/object_pool_extensions.hpp"
#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace framework {
namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

struct Tag {};
// Asks the scope for a Tag. The tag starts null and only Construct sets it, so a non-null tag on a
// copy proves that the copy was injected.
struct Sparkle : platform::Component, InjectAttribute<Sparkle> {
  using InjectDependencies = platform::di::Deps<Tag>;
  void Construct(std::shared_ptr<Tag> t) { tag = std::move(t); }
  std::shared_ptr<Tag> tag;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() {
    // "Bubble" is a prefab with a scaled root; "Missing" cannot be loaded.
    auto index = platform::storage::CatalogueIndex::Parse(
        {{"Bubble", {{"type", "prefab"}}}, {"Missing", {{"type", "prefab"}}}}, "/content");
    auto loaders = platform::storage::AssetLoaderRegistry::WithDefaults();
    // Runs when a name is loaded, not here. It captures the fixture for its engine, so the
    // catalogue holding it must not be used after the fixture is gone.
    loaders.Register<platform::Prefab>(
        "prefab", [this](const platform::storage::CatalogueEntry& entry) {
          if (entry.Key == "Missing") throw std::runtime_error("no such file");
          return platform::Prefab::FromJson(
              engine,
              platform::Json{{"name", entry.Key}, {"transform", {{"localScale", {2, 2, 2}}}}},
              entry.Key);
        });
    catalogue = std::make_shared<platform::storage::AssetCatalogue>(std::move(index),
                                                                    std::move(loaders), loop);
    // Shared ownership is required: the by-name component Spawn calls shared_from_this to keep the
    // manager alive across its await. No scope is passed here.
    manager = std::make_shared<ObjectPoolManager>(std::make_shared<GameAssets>(catalogue));
    // The scale of 3 differs from Bubble's 2 and from the 9 a test sets on a copy, so a check can
    // tell which value a copy carries.
    prefab = platform::Prefab::FromJson(
        engine, platform::Json{{"name", "Coin"}, {"transform", {{"localScale", {3, 3, 3}}}}},
        "Coin");
  }

  GameObject& Coin() { return prefab->Root(); }
  GameObject* SpawnCoin(platform::Transform* parent = nullptr, Vector3 at = Vector3::Zero()) {
    return manager->Spawn(Coin(), parent, at, Quaternion::Identity());
  }
  // Steps the loop until the task completes, with a limit of 10 on the wait, then returns its
  // value. Result throws the task's own error if it failed.
  template <class T>
  T Await(platform::Task<T> task) {
    loop.RunUntil([&] { return task.IsCompleted(); }, 10);
    return task.Result();
  }

  // Declaration order matters: members are destroyed in reverse, so the prefab, the manager and
  // the catalogue go before the engine, and the engine before the loop it refers to.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  std::shared_ptr<platform::storage::AssetCatalogue> catalogue;
  std::shared_ptr<ObjectPoolManager> manager;
  std::shared_ptr<platform::Prefab> prefab;
};

TEST_F(ObjectPoolTest, TheFirstSpawnMakesAPoolOfOneUnderANewDefaultRoot) {
  GameObject* copy = SpawnCoin();
  ASSERT_NE(copy, nullptr);
  ObjectPool* pool = manager->PoolOf(Coin());
  ASSERT_NE(pool, nullptr);
  GameObject& poolObject = pool->GetGameObject();
  EXPECT_EQ(poolObject.Name(), "[Pool] Coin");
  platform::Transform* root = poolObject.GetTransform().Parent();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetGameObject().Name(), "ObjectPoolManager");
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_EQ(&root->GetGameObject().GetScene(), &engine.Scenes().ActiveScene());

  EXPECT_EQ(copy->GetTransform().Parent(), &poolObject.GetTransform());
  EXPECT_TRUE(copy->ActiveInHierarchy());
  // The pool was made with one copy and that copy was handed out at once, which leaves one spawned
  // and none waiting.
  EXPECT_EQ(pool->SpawnedObjects().size(), 1u);
  EXPECT_TRUE(pool->PooledObjects().empty());
  EXPECT_EQ(pool->GetPrefab(), &Coin());
  EXPECT_EQ(manager->Spawn(Ref<GameObject>(), nullptr, Vector3::Zero(), Quaternion::Identity()),
            nullptr);
}

TEST_F(ObjectPoolTest, ARecycledCopyComesBackOnWithTheTemplatesScaleWhereItIsAsked) {
  GameObject& parent = engine.CreateGameObject("Canvas");
  // Moved off the origin so that world and local positions differ: a copy at world (1, 2, 3) under
  // this parent has the local position (-9, 2, 3).
  parent.GetTransform().SetPosition({10, 0, 0});
  GameObject* first = SpawnCoin(&parent.GetTransform(), {1, 2, 3});
  EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));
  // Spoils the scale, so that finding 3 after the reuse shows it was reset from the template
  // rather than left alone.
  first->GetTransform().SetLocalScale({9, 9, 9});

  manager->Recycle(first);
  ObjectPool* pool = manager->PoolOf(Coin());
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->GetTransform().Parent(), &pool->GetTransform());
  EXPECT_EQ(pool->PooledObjects().size(), 1u);
  EXPECT_TRUE(pool->SpawnedObjects().empty());

  // The pool's object is moved: a reused copy still lands at the asked world position.
  pool->GetTransform().SetPosition({-5, 0, 0});
  GameObject* second = SpawnCoin(&parent.GetTransform(), {4, 5, 6});
  // The same object comes back: the one waiting copy is reused and no new one is made.
  EXPECT_EQ(second, first);
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_EQ(second->GetTransform().LocalScale(), Vector3(3, 3, 3));
  EXPECT_EQ(second->GetTransform().Position(), Vector3(4, 5, 6));
  EXPECT_EQ(second->GetTransform().Parent(), &parent.GetTransform());
}

TEST_F(ObjectPoolTest, PooledCopiesDestroyedFromOutsideAreSkipped) {
  ObjectPool* pool = manager->CreatePool(Coin(), 2, nullptr);
  ASSERT_EQ(pool->PooledObjects().size(), 2u);
  EXPECT_FALSE(pool->PooledObjects()[0]->ActiveSelf());
  Ref<GameObject> survivor = pool->PooledObjects()[0];
  platform::Destroy(pool->PooledObjects()[1].Get());
  loop.Step(platform::TestLoop::kFrame);

  // Of the two copies made up front only this one is still alive, so the pool must pass over the
  // destroyed entry to reach it.
  EXPECT_EQ(SpawnCoin(), survivor.Get());
  platform::Destroy(survivor.Get());
  loop.Step(platform::TestLoop::kFrame);
  GameObject* fresh = SpawnCoin();
  ASSERT_NE(fresh, nullptr);
  // Compared as Ref, which goes by identity; a plain address could be reused by a new object after
  // the old one is freed.
  EXPECT_NE(Ref<GameObject>(fresh), survivor);
  // Two copies were made and both destroyed, so the fresh one is the only child left.
  EXPECT_EQ(pool->GetTransform().ChildCount(), 1);
}

TEST_F(ObjectPoolTest, RecyclingTwiceOrWhatNoPoolHandedOutThrows) {
  GameObject& holder = engine.CreateGameObject("Holder");
  GameObject* copy = SpawnCoin(&holder.GetTransform());
  // The given parent wins over the pool's object, so the recycled copy stays under Holder. That is
  // why the error below names the path Holder/Coin.
  manager->Recycle(copy, &holder.GetTransform());
  EXPECT_EQ(copy->GetTransform().Parent(), &holder.GetTransform());
  try {
    manager->Recycle(copy);
    FAIL() << "a second recycle must throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Can't recycle object Holder/Coin, maybe you already recycled it!");
  }
  EXPECT_EQ(manager->PoolOf(Coin())->PooledObjects().size(), 1u) << "nothing changed";
  // Holder came from no pool but is alive, so it is an error, unlike the empty reference below,
  // which is ignored.
  EXPECT_THROW(manager->Recycle(holder), std::runtime_error);
  EXPECT_NO_THROW(manager->Recycle(nullptr));
}

TEST_F(ObjectPoolTest, RecycleAllGivesEveryCopyBack) {
  GameObject& holder = engine.CreateGameObject("Holder");
  // The first spawn makes a pool of one and the next two make it grow, so three copies are out.
  for (int i = 0; i < 3; ++i) SpawnCoin(&holder.GetTransform());
  manager->RecycleAll(Coin());
  ObjectPool* pool = manager->PoolOf(Coin());
  EXPECT_TRUE(pool->SpawnedObjects().empty());
  EXPECT_EQ(pool->PooledObjects().size(), 3u);
  EXPECT_EQ(holder.GetTransform().ChildCount(), 0);
  // A template without a pool is accepted and nothing happens.
  EXPECT_NO_THROW(manager->RecycleAll(engine.CreateGameObject("NoPool")));
}

TEST_F(ObjectPoolTest, CreatingAPoolTwiceGivesTheFirstOneUnchanged) {
  GameObject& root = engine.CreateGameObject("Root");
  ObjectPool* pool = manager->CreatePool(Coin(), 2, &root.GetTransform());
  EXPECT_EQ(pool->GetTransform().Parent(), &root.GetTransform());
  // Both the larger size and the different root are ignored: the pool keeps its 2 copies and its
  // place under Root.
  EXPECT_EQ(manager->CreatePool(Coin(), 5, nullptr), pool);
  EXPECT_EQ(pool->PooledObjects().size(), 2u);
  EXPECT_EQ(manager->CreatePool(Ref<GameObject>(), 5, nullptr), nullptr);
}

TEST_F(ObjectPoolTest, CleanUpAllOfATemplateLoadedByNameReleasesTheName) {
  auto spawning = manager->Spawn("Bubble");
  Ref<GameObject> copy = Await(spawning);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name(), "Bubble");
  EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(catalogue->ReferenceCount("Bubble"), 1);
  // Spawned without a parent, the copy sits under its pool's object, which leads to the pool and
  // from there to the template that was loaded by name.
  Ref<ObjectPool> pool = copy->GetTransform().Parent()->GetComponent<ObjectPool>();
  GameObject* bubble = pool->GetPrefab();

  manager->CleanUpAll(bubble);
  // The name is released within the call itself, while the copies are checked only after the next
  // frame.
  EXPECT_EQ(catalogue->ReferenceCount("Bubble"), 0);
  EXPECT_EQ(manager->PoolOf(bubble), nullptr);
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_FALSE(copy) << "every copy is destroyed";
  ASSERT_TRUE(pool) << "the pool's object stays";
  EXPECT_EQ(pool->GetTransform().ChildCount(), 0);

  // The name was forgotten along with the pool, so it is loaded again. The old pool's object still
  // exists but is not taken up again.
  auto again = manager->Spawn("Bubble");
  Ref<GameObject> next = Await(again);
  EXPECT_NE(next->GetTransform().Parent(), &pool->GetTransform()) << "a fresh pool";
}

TEST_F(ObjectPoolTest, ByNameFormsAwaitTheLoadAndFailWithIt) {
  auto pooled = manager->CreatePool("Bubble", 2, nullptr);
  Ref<ObjectPool> pool = Await(pooled);
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->PooledObjects().size(), 2u);
  auto component = manager->Spawn<platform::Transform>("Bubble");
  // The copy sits under the pool made above, which shows that both by-name calls arrived at the
  // same template.
  EXPECT_EQ(Await(component)->Parent(), &pool->GetTransform());

  platform::ConsoleCapture console;
  auto failing = manager->Spawn("Missing");
  // Waits without Await, whose Result would throw before the faulted state could be checked.
  loop.RunUntil([&] { return failing.IsCompleted(); }, 10);
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(ObjectPoolTest, DestroyingAPoolsObjectTakesEveryCopyOfItsTemplateAlong) {
  GameObject& holder = engine.CreateGameObject("Holder");
  // One copy stays out under an unrelated parent and the other goes back to the pool, so both
  // places are covered when the root is destroyed.
  Ref<GameObject> out = SpawnCoin(&holder.GetTransform());
  Ref<GameObject> kept = SpawnCoin();
  manager->Recycle(kept);
  Ref<ObjectPool> pool = manager->PoolOf(Coin());
  Ref<GameObject> defaultRoot(pool->GetTransform().Parent()->GetGameObject());

  platform::Destroy(defaultRoot.Get());  // as when its scene unloads
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_FALSE(out) << "handed out under another parent, and still destroyed";
  EXPECT_FALSE(kept);
  EXPECT_EQ(manager->PoolOf(Coin()), nullptr);
  EXPECT_NO_THROW(manager->Recycle(out)) << "a copy gone with its pool is ignored";

  // The remembered default root is gone, so this spawn has to make another root as well as another
  // pool. The name is the same, so only the identity tells them apart.
  GameObject* fresh = SpawnCoin();
  platform::Transform* newRoot = fresh->GetTransform().Parent()->Parent();
  EXPECT_EQ(newRoot->GetGameObject().Name(), "ObjectPoolManager");
  EXPECT_NE(Ref<GameObject>(newRoot->GetGameObject()), defaultRoot);
}

TEST_F(ObjectPoolTest, CopiesAreInjectedFromTheManagersScopeBeforeTheyWake) {
  platform::di::ContainerBuilder builder;
  builder.RegisterInstance(std::make_shared<Tag>());
  // The manager holds its scope weakly; this local keeps it alive for the whole test.
  auto scope = builder.Build();
  // Has no shared owner, so shared_from_this would throw std::bad_weak_ptr here. The test
  // therefore passes the template itself and never a name.
  ObjectPoolManager injecting(std::make_shared<GameAssets>(catalogue), scope);
  prefab->Root().AddComponent<Sparkle>();

  ObjectPool* pool = injecting.CreatePool(Coin(), 1, nullptr);
  EXPECT_NE(pool->PooledObjects()[0]->GetComponent<Sparkle>()->tag, nullptr);
  // Uses up the one copy made with the pool, so the next spawn must make a new one. That way both
  // copies made up front and copies added later are checked for injection.
  injecting.Spawn(Coin(), nullptr, Vector3::Zero(), Quaternion::Identity());
  GameObject* grown = injecting.Spawn(Coin(), nullptr, Vector3::Zero(), Quaternion::Identity());
  EXPECT_NE(grown->GetComponent<Sparkle>()->tag, nullptr);
}

TEST_F(ObjectPoolTest, ExtensionsGoToTheManagerBuiltLast) {
  GameObject& holder = engine.CreateGameObject("Holder");
  EXPECT_EQ(ObjectPoolManager::Instance(), manager.get());
  GameObject* copy = ObjectPoolExtensions::Spawn(Coin(), &holder.GetTransform());
  EXPECT_EQ(copy->GetTransform().Parent(), &holder.GetTransform());
  // Passing a component recycles the object it is on.
  ObjectPoolExtensions::Recycle(copy->GetComponent<platform::Transform>());
  EXPECT_FALSE(copy->ActiveSelf());
  ObjectPoolExtensions::CleaUpAll(Coin());
  EXPECT_EQ(manager->PoolOf(Coin()), nullptr);

  // Coin stays usable after this because the fixture owns the prefab, so the throw below comes
  // from having no manager.
  manager.reset();
  EXPECT_EQ(ObjectPoolManager::Instance(), nullptr);
  EXPECT_THROW(ObjectPoolExtensions::Spawn(Coin()), std::logic_error);
}

}  // namespace
}  // namespace framework
