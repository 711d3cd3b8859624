/*
 * Runs the reward flight on a booted test canvas that holds one counter and one start rectangle.
 * Time moves only when a test steps the loop, and progress is read from the active objects under
 * the overlay root. One test follows a full flight from burst to landing, the other takes away an
 * end point or a start and expects nothing to appear.
 */
#include "metagame/ui/tavex_flying_animation_controller.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "framework/pools/object_pool_manager.hpp"
#include "platform/core/random.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/engine/prefab.hpp"
#include "screenflow/testing/screen_flow_test.hpp"

namespace metagame {
namespace {

// Gives the abstract view a concrete type, which the flight can then look up under the canvas.
class CoinTarget final : public TavexFlyingAnimationView {
 public:
  std::string CurrencyKey() const override { return "Coin"; }
};

class FlyingAnimationTest : public screenflow::testkit::ScreenFlowTest {
 protected:
  FlyingAnimationTest() {
    engine.Components().Register<CoinTarget>();
    AddView("TavexFlyingAnimationItem",
            platform::Json{{"name", "Coin"}, {"rect", {{"sizeDelta", {40, 40}}}}});
    // Start is 200 x 100, so its half extents are 100 and 50, the bounds the burst is checked
    // against.
    sceneObjects["Main"] = {
        {{"name", "Counter"},
         {"rect", {{"anchoredPosition", {0, 500}}}},
         {"components", {{{"class", "CoinTarget"}}}}},
        {{"name", "Start"},
         {"rect", {{"anchoredPosition", {0, -300}}, {"sizeDelta", {200, 100}}}}}};
    configureProject = [this](platform::di::ContainerBuilder& builder) {
      builder.Register<framework::ObjectPoolManager>(platform::di::Lifetime::Singleton);
      builder.RegisterInstance<platform::IRandom>(random);
      builder.Register<TavexFlyingAnimationController>(platform::di::Lifetime::Singleton);
    };
    Boot();
    pools = Resolve<framework::ObjectPoolManager>();
    controller = Resolve<TavexFlyingAnimationController>();
  }

  platform::RectTransform& Find(const char* path) {
    return static_cast<platform::RectTransform&>(*Canvas().RootUIShowTransform()->Find(path));
  }
  std::vector<platform::GameObject*> Flying() {
    std::vector<platform::GameObject*> out;
    // A landed item is inactive, so the active flag separates items in flight from any left under
    // this root.
    for (auto* child : Canvas().RootUIOverlayTransform()->Children()) {
      if (child->GetGameObject().ActiveSelf()) out.push_back(&child->GetGameObject());
    }
    return out;
  }

  // Initialised before the constructor body runs, so the registration there gets a live object;
  // the fixed seed repeats the same draws on every run.
  std::shared_ptr<platform::SeededRandom> random = std::make_shared<platform::SeededRandom>(7);
  std::shared_ptr<framework::ObjectPoolManager> pools;
  std::shared_ptr<TavexFlyingAnimationController> controller;
};

TEST_F(FlyingAnimationTest, ItemsBurstFromTheRectangleFlyToTheCounterAndReturnToTheirPool) {
  platform::RectTransform& start = Find("Start");
  // No target is passed, so the end point comes from the lookup of CoinTarget under the root
  // canvas.
  auto flight = controller->PlayAnimation<CoinTarget>(&start, 4, 4);

  Step();
  const auto items = Flying();
  ASSERT_EQ(items.size(), 4u);  // minAmount equal to maxAmount: exactly that many
  for (auto* item : items) {
    const platform::Vector3 p = item->GetTransform().Position();
    // Half the width plus 0.5 of slack; the next check does the same with half the height.
    EXPECT_NEAR(p.x, start.Position().x, 100.5f);
    EXPECT_NEAR(p.y, start.Position().y, 50.5f);
  }
  EXPECT_EQ(Canvas().RootUIOverlayTransform()->Find("TempBoxCollider"), nullptr);

  // 0.25 s burst, then 0.08 s + 1 s: the task ends before the last items land.
  loop.RunFor(1.30);
  // The sum is 1.33 s: 1.30 s leaves the task pending and another 0.06 s carries it past.
  EXPECT_FALSE(flight.IsCompleted());
  loop.RunFor(0.06);
  EXPECT_TRUE(flight.IsCompleted());
  EXPECT_FALSE(Flying().empty());
  EXPECT_LT(Flying().size(), 4u);  // the first have landed

  // The last item leaves at 4 x 0.08 s after the burst and lands 1 s later.
  loop.RunFor(0.3);
  // The last landing is due at 0.25 + 0.32 + 1 = 1.57 s, and the runs add up to 1.66 s.
  EXPECT_TRUE(Flying().empty());
  // These pointers were collected in flight; reading them now relies on the pool keeping landed
  // items instead of destroying them.
  for (auto* item : items) {
    EXPECT_FALSE(item->ActiveSelf());
  }
}

TEST_F(FlyingAnimationTest, WithoutACounterOrAStartNothingFlies) {
  platform::Destroy(&Find("Counter").GetGameObject());
  Step();
  auto noTarget = controller->PlayAnimation<CoinTarget>(&Find("Start"));
  EXPECT_TRUE(noTarget.IsCompleted());
  // An explicit target is given, so only the missing start can end this call early.
  auto noStart = controller->PlayAnimation<CoinTarget>(nullptr, 6, 10, 1, &Find("Start"));
  EXPECT_TRUE(noStart.IsCompleted());
  Step();
  EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace metagame
