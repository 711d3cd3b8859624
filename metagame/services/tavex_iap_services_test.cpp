#include "metagame/services/tavex_iap_services.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/testing/meta_core_scope.hpp"

namespace metagame {
namespace {

// Completes every purchase at once and keeps the products it was told about.
class StoreStandIn final : public services::IIapServices {
 public:
  // Keeps only each pack's product type, in a sorted map, so that a test can compare the whole
  // announcement with one literal.
  void InitIapServices(const std::unordered_map<std::string, services::IAPModel>& packs,
                       const std::string& environment) override {
    for (const auto& [id, model] : packs) announced[id] = model.ProductType;
    this->environment = environment;
  }
  // Runs the success callback before returning, so rewards are already being granted when
  // BuyProduct comes back. The failure callback is ignored, which means a failure seen by a test
  // came from the service and not from the store.
  void BuyProductID(const std::string& productId, std::function<void(const std::string&)> done,
                    std::function<void(const std::string&)>) override {
    bought.push_back(productId);
    done(productId);
  }
  std::string GetPriceById(const std::string&, const std::string&) override { return "$2.99"; }
  void RestorePurchases(std::function<void()> done) override { done(); }

  std::map<std::string, services::ProductType> announced;
  std::string environment;
  std::vector<std::string> bought;
};

// Takes the "remove_ads" id away from the inventory path and counts the grants, so a duplicate
// grant shows up as 2.
class RemoveAdsStandIn final : public ITavexRewardExecutor {
 public:
  std::string RewardId() const override { return "remove_ads"; }
  void ReceiveReward(int, platform::RectTransform*) override { ++received; }
  int received = 0;
};

// A row with an empty Id adds another reward to the pack above it: "starter" gives 100 Coin that
// do not repeat and 5 Gem with a Repeat of 3. The quoted platform cell lets "noads" list two
// platforms despite the comma separator.
constexpr const char* kPacks =
    "Id,Platforms,ProductType,ImageAddress,Name,Description,DefaultPrice,RewardId,RewardValue,"
    "Repeat,RewardIcon,RewardContent,AddressableFlyingItem\n"
    "noads,\"Android,iOS\",NonConsumable,,,,$2.99,remove_ads,1,0,,,\n"
    "starter,Android,Consumable,,,,$0.99,Coin,100,0,,,\n"
    ",,,,,,,Gem,5,3,,,FlyingGem\n"
    "vip,Android,NonConsumable,,,,$4.99,Gem,10,0,,,\n"
    "ios_only,iOS,Consumable,,,,$1,Coin,1,0,,,\n";

class PurchaseTest : public ::testing::Test {
 protected:
  PurchaseTest() {
    // The tables come last because their loading triggers the announcement that the first test
    // checks.
    world.Initialize();
    world.LoadUserData();
    world.TablesLoaded();
  }
  int Balance(const char* id) {
    return world.Get<TavexInventoryDataController>()->GetCurrencyValue(id);
  }
  const std::vector<std::string>& Owned() { return world.Get<TavexIAPOwnerPackData>()->OwnedPacks; }

  std::shared_ptr<StoreStandIn> store = std::make_shared<StoreStandIn>();
  std::shared_ptr<RemoveAdsStandIn> removeAds = std::make_shared<RemoveAdsStandIn>();
  testing::MetaCoreScope world{
      {}, [this](platform::di::ContainerBuilder& builder) {
        framework::SignalBusKovix::DeclareSignal<services::OnRestorePurchaseCompleteSignal>(
            builder);
        testing::MetaCoreScope::Table<TavexShopPackBlueprint>(builder, kPacks);
        builder.RegisterInstance<services::IIapServices>(store);
        builder.RegisterInstance<ITavexRewardExecutor>(removeAds);
        builder.Register<TavexRewardHandler>(platform::di::Lifetime::Singleton).AsSelf();
        builder.Register<TavexIapServices>(platform::di::Lifetime::Singleton)
            .AsImplementedInterfaces()
            .AsSelf();
      }};
};

TEST_F(PurchaseTest, TheAndroidPacksAreAnnouncedOnceTheTablesHaveLoaded) {
  EXPECT_EQ(store->environment, "production");
  // "ios_only" is absent because its row names only iOS.
  EXPECT_EQ(store->announced, (std::map<std::string, services::ProductType>{
                                  {"noads", services::ProductType::NonConsumable},
                                  {"starter", services::ProductType::Consumable},
                                  {"vip", services::ProductType::NonConsumable}}));
}

TEST_F(PurchaseTest, ABoughtPackGrantsItsRewardsAndKeepsTheRepeatingOnes) {
  auto iap = world.Get<TavexIapServices>();
  std::vector<std::string> completed;
  for (int i = 0; i < 2; ++i) {
    iap->BuyProduct(
        nullptr, "starter", [&](const std::string& t) { completed.push_back(t); }, nullptr);
    // Inventory rewards are granted by a task nobody waits for, so a frame is run before the
    // balances are read.
    world.loop.Step(platform::TestLoop::kFrame);
  }
  EXPECT_EQ(completed, (std::vector<std::string>{"starter", "starter"}));
  EXPECT_EQ(Balance("Coin"), 200);
  EXPECT_EQ(Balance("Gem"), 10);
  // Two purchases of one pack leave a single entry.
  EXPECT_EQ(Owned(), std::vector<std::string>{"starter"});
  const auto& repeated = world.Get<TavexRewardData>()->PackIdToIdToRewardData.at("starter");
  ASSERT_EQ(repeated.size(), 1u);  // only the reward that repeats
  // The repeating reward adds up over purchases: 5 + 5 = 10.
  EXPECT_EQ(repeated.at("Gem")->RewardValue, 10);

  // Null callbacks are accepted, and no frame is needed because the executor is called directly.
  iap->BuyProduct(nullptr, "noads", nullptr, nullptr);
  EXPECT_EQ(removeAds->received, 1);
  EXPECT_EQ(Balance("Coin"), 200);
}

TEST_F(PurchaseTest, AnUnknownProductIsRefusedBeforeAnythingIsBought) {
  std::string failure;
  world.Get<TavexIapServices>()->BuyProduct(
      nullptr, "nope", [](const std::string&) { FAIL() << "completed"; },
      [&](const std::string& e) { failure = e; });
  EXPECT_EQ(failure, "Unknown product nope");
  // Shows that the refusal happened before the store was asked.
  EXPECT_TRUE(store->bought.empty());
}

TEST_F(PurchaseTest, ARestoreGrantsAPermanentPackOnceAndNothingElse) {
  const auto restore = [&](const char* id) {
    world.bus->Fire(services::OnRestorePurchaseCompleteSignal{id});
    world.loop.Step(platform::TestLoop::kFrame);
  };
  restore("vip");
  // The second restore finds the pack owned, so the balance stays at 10 rather than 20.
  restore("vip");
  EXPECT_EQ(Balance("Gem"), 10);
  restore("starter");  // consumed, not restored
  restore("unknown");
  EXPECT_EQ(Balance("Coin"), 0);
  EXPECT_EQ(Owned(), std::vector<std::string>{"vip"});

  world.Get<TavexIapServices>()->BuyProduct(nullptr, "noads", nullptr, nullptr);
  // Ownership gained by buying also blocks a later restore, so the count stays at 1.
  restore("noads");  // already owned
  EXPECT_EQ(removeAds->received, 1);
}

}  // namespace
}  // namespace metagame
