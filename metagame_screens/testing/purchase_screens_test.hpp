/*
 * Gives collection and purchase tests a complete project with an in-memory store. The fixture's
 * constructor writes the item and shop tables and wraps the base fixture's registrations with its
 * own; a test then calls Start to boot the project. The store, the application and the table texts
 * are fixture members, so a test can prepare them before Start and inspect the store and
 * application afterwards. Ids tie the tables together, so a change to one usually needs a matching
 * change in another.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/pools/object_pool_manager.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/blueprints/tavex_category_item_blueprint.hpp"
#include "metagame/blueprints/tavex_misc_param_blueprint.hpp"
#include "metagame/blueprints/tavex_shop_pack_blueprint.hpp"
#include "metagame/services/tavex_iap_services.hpp"
#include "metagame/services/tavex_remove_ad_reward_executor_base.hpp"
#include "metagame/services/tavex_reward_handler.hpp"
#include "metagame_screens/collection/tavex_collection_item_view_helper.hpp"
#include "metagame_screens/metagame_screens_components.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"
#include "platform/core/random.hpp"
#include "platform/device/desktop_application.hpp"
#include "screenflow/helpers/load_image_helper.hpp"
#include "services/purchase/i_iap_services.hpp"
#include "services/purchase/iap_signals.hpp"

namespace metagame_screens::testing {

// A store that answers at once: it completes every purchase, or fails it while `failing`, and
// knows the prices in `prices` only.
class SimulatedStore final : public services::IIapServices {
 public:
  // Ignores the product list, so a purchase of an id that was never declared completes too.
  void InitIapServices(const std::unordered_map<std::string, services::IAPModel>&,
                       const std::string&) override {}
  void BuyProductID(const std::string& productId, std::function<void(const std::string&)> done,
                    std::function<void(const std::string&)> failed) override {
    // Recorded before the outcome is decided, so `bought` also holds the purchases that fail.
    bought.push_back(productId);
    if (failing) {
      // At most one callback runs, and it runs before BuyProductID returns; a missing callback is
      // skipped.
      if (failed) failed("cancelled");
    } else if (done) {
      done(productId);
    }
  }
  // With `prices` empty, as it starts, the caller gets back its own fallback for every id.
  std::string GetPriceById(const std::string& productId, const std::string& fallback) override {
    const auto it = prices.find(productId);
    return it == prices.end() ? fallback : it->second;
  }
  void RestorePurchases(std::function<void()> done) override {
    // Counts the request even without a callback, and reports completion without naming any
    // product.
    ++restores;
    if (done) done();
  }

  std::map<std::string, std::string> prices;
  std::vector<std::string> bought;
  bool failing = false;
  int restores = 0;
};

// The template screens' project with what the collection and purchase screens add: the category,
// pack and misc-parameter tables below, the purchase wrapper over a simulated store with the
// remove-ads reward, sprite loading, a seeded random, the desktop application (which records the
// addresses it opens) and the collection cells' view helper. The item and shop tables list two
// categories with one item of every way to get one.
class PurchaseScreensTest : public TemplateScreensTest {
 protected:
  PurchaseScreensTest() {
    RegisterMetagameScreensComponents(engine.Components());
    // Each id here has a row in the shop table below, and each Category is an Id in `categories`;
    // add a new item to both tables.
    tables.item =
        "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
        "hat_plain,Plain hat,,Vector,Hat,true\n"
        "hat_straw,Straw hat,,ItemHat,Hat,false\n"
        "hat_crown,Crown,,ItemCrown,Hat,false\n"
        "hat_glasses,Glasses,,ItemGlasses,Hat,false\n"
        "hat_pack,Party hat,,ItemBow,Hat,false\n"
        "hat_daily,Daily hat,,ItemHat,Hat,false\n"
        "collar_bow,Bow,,ItemBow,Collar,false\n"
        "collar_scarf,Scarf,,ItemScarf,Collar,false\n";
    // Hat covers all five unlock types, Collar only SoftCurrency and Ads.
    tables.shop =
        "Id,UnlockType,CurrencyID,Price\n"
        "hat_plain,SoftCurrency,Coin,0\nhat_straw,SoftCurrency,Coin,100\nhat_crown,Ads,Coin,3\n"
        "hat_glasses,IAP,,0\nhat_pack,StartedPack,,0\nhat_daily,DailyReward,,0\n"
        "collar_bow,SoftCurrency,Coin,50\ncollar_scarf,Ads,Coin,1\n";
    // The same id as the first row of `packs`, which pays the remove_ads reward.
    features->iapConfig.removeAdsProductId = "noads";
    // The base constructor has already set this callback. It is kept and called first, since plain
    // assignment would drop the rating, notification and daily reward registrations.
    const auto templates = std::move(extraProject);
    extraProject = [this, templates](platform::di::ContainerBuilder& builder) {
      using platform::di::Lifetime;
      templates(builder);
      framework::SignalBusKovix::DeclareSignal<services::OnRestorePurchaseCompleteSignal>(builder);
      // The table texts are read through `this` when the callback runs, so a test may replace them
      // before that.
      metagame::testing::MetaCoreScope::Table<metagame::TavexCategoryItemBlueprint>(builder,
                                                                                    categories);
      metagame::testing::MetaCoreScope::Table<metagame::TavexShopPackBlueprint>(builder, packs);
      metagame::testing::MetaCoreScope::Table<metagame::TavexMiscParamBlueprint>(builder, misc);
      // The container gets the fixture's own store object, so setting `store->failing` in a test
      // affects the next purchase.
      builder.RegisterInstance<services::IIapServices>(store);
      builder.Register<metagame::TavexRemoveAdRewardExecutorBase>(Lifetime::Singleton)
          .AsImplementedInterfaces();
      builder.Register<metagame::TavexRewardHandler>(Lifetime::Singleton).AsSelf();
      builder.Register<metagame::TavexIapServices>(Lifetime::Singleton)
          .AsImplementedInterfaces()
          .AsSelf();
      builder.Register<framework::ObjectPoolManager>(Lifetime::Singleton).AsSelf();
      builder.Register<screenflow::LoadImageHelper>(Lifetime::Singleton).AsSelf();
      // The fixed seed makes random choices repeat from run to run.
      builder.RegisterInstance<platform::IRandom>(std::make_shared<platform::SeededRandom>(7));
      builder.RegisterInstance<platform::device::IApplication>(application);
      builder.Register<TavexCollectionItemViewHelper>(Lifetime::Singleton).AsSelf();
    };
  }

  int Balance(const std::string& id = "Coin") {
    return Resolve<metagame::TavexInventoryDataController>()->GetCurrencyValue(id);
  }
  // Adds the difference, so the starting balance does not matter: with 120 coins held,
  // SetBalance(50) adds -70. The returned task is not awaited.
  void SetBalance(int coins) {
    auto inventory = Resolve<metagame::TavexInventoryDataController>();
    inventory->AddCurrency(coins - inventory->GetCurrencyValue()).Forget();
  }
  // Counts whole entries only: a request for "shop_hat" does not count towards "shop".
  int Requests(const std::string& placement) const {
    const std::string call = std::string("Max: rewarded ").append(placement);
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  // Answers "none" when no screen is active, so a test can compare the result without a null
  // check.
  std::string Current() {
    auto current = Manager().CurrentActiveScreen().Value();
    return current ? std::string(current->Class()->name) : "none";
  }

  std::string categories = "Id,Icon,Title\nHat,Icon_Hat,Hats\nCollar,Icon_Collar,Collars\n";
  // A row with an empty Id adds a reward to the pack above it: starter pays 500 Coin and then 5
  // Gem. The hat_glasses pack shares its id with the item unlocked by IAP.
  std::string packs =
      "Id,Platforms,ProductType,ImageAddress,Name,Description,DefaultPrice,RewardId,RewardValue,"
      "Repeat,RewardIcon,RewardContent,AddressableFlyingItem\n"
      "noads,Android,NonConsumable,,,,$2.99,remove_ads,1,0,,,\n"
      "single,Android,Consumable,,,,$0.50,Coin,10,0,,,\n"
      "starter,Android,Consumable,Pack_Starter,,,$0.99,Coin,500,0,Icon_Coin,500 coins,\n"
      ",,,,,,,Gem,5,0,,5 gems,\n"
      "ios_noads,iOS,NonConsumable,,,,$1.49,remove_ads,1,0,,,\n"
      ",,,,,,,Coin,100,0,,,\n"
      "starter_noads,Android,NonConsumable,Pack_Starter,,,$1.99,remove_ads,1,0,Icon_NoAds,No ads,\n"
      ",,,,,,,Coin,1000,0,Icon_Coin,1000 coins,\n"
      "hat_glasses,Android,NonConsumable,,,,$0.99,hat_glasses,1,0,,,\n";
  std::string misc = "Name,Value\nPolicyAddress,https://bramblet.invalid/privacy\nTermsAddress,\n";
  std::shared_ptr<SimulatedStore> store = std::make_shared<SimulatedStore>();
  std::shared_ptr<platform::device::DesktopApplication> application =
      std::make_shared<platform::device::DesktopApplication>();
};

}  // namespace metagame_screens::testing
