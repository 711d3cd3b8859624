/*
 * Runs the collection screen: it builds the item and category models, shows one category at a
 * time, and handles selecting, using, buying and randomly drawing items. BindData gives the models
 * their indexes before the bar and grid are filled, because ItemIndex, IndexItemUsed and
 * IndexItemSelected are positions within one category. Coin, ad, store and drawn purchases meet in
 * BuyItemCompleted, which grants the item and hands it to OnUseItem. Ad requests share one pending
 * flag, and callbacks that may come late first check that the presenter still exists.
 */
#include "metagame_screens/collection/tavex_new_collection_screen_presenter.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "metagame/ui/tavex_extension.hpp"
#include "metagame_screens/home/tavex_home_tap_to_play_screen_presenter.hpp"
#include "metagame_screens/purchase/tavex_start_pack_screen_presenter.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/events/event_system.hpp"

namespace metagame_screens {
namespace {

using metagame::TavexItemData;
using metagame::UnlockType;

// StartRandomDraw passes these to GachaItemWithTimer: a pool of one item gets 0.3 and a larger
// pool 3.0, both with a cycle of 0.1.
constexpr float kDrawCycle = 0.1f;
constexpr float kDrawOfOne = 0.3f;
constexpr float kDrawOfMany = 3.0f;

}  // namespace

TavexNewCollectionScreenPresenter::TavexNewCollectionScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<metagame::TavexIapServices> iapServices,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::TavexCategoryItemBlueprint> categoryBlueprint,
    std::shared_ptr<metagame::TavexItemBlueprint> itemBlueprint,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
    std::shared_ptr<metagame::TavexLevelDataController> levelData,
    std::shared_ptr<platform::IRandom> random)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      iapServices_(std::move(iapServices)),
      adService_(std::move(adService)),
      gameAssets_(std::move(gameAssets)),
      screenManager_(std::move(screenManager)),
      categoryBlueprint_(std::move(categoryBlueprint)),
      itemBlueprint_(std::move(itemBlueprint)),
      inventory_(std::move(inventory)),
      levelData_(std::move(levelData)),
      random_(std::move(random)) {}

void TavexNewCollectionScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  TavexNewCollectionScreen& view = RequireView();
  if (view.btnHome) {
    view.btnHome->OnClick().AddListener(this,
                                        &TavexNewCollectionScreenPresenter::OnClickHomeButton);
  }
  if (view.btnUnlockRandom) {
    view.btnUnlockRandom->OnClick().AddListener(
        this, &TavexNewCollectionScreenPresenter::OnClickUnlockRandomButton);
  }
  if (view.btnAddMoreCoin) {
    view.btnAddMoreCoin->OnClick().AddListener(
        this, &TavexNewCollectionScreenPresenter::OnClickAddMoreCoinButton);
  }
}

// Wraps a member function as a model callback. The weak reference avoids a cycle, since the
// presenter owns the models that store the callback, and makes a press after the presenter is gone
// do nothing.
ItemCollectionItemModel::Callback TavexNewCollectionScreenPresenter::Relay(
    void (TavexNewCollectionScreenPresenter::*action)(const ModelPtr&)) {
  const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
  return [this, self, action](const ModelPtr& model) {
    if (!self.expired()) (this->*action)(model);
  };
}

platform::Task<> TavexNewCollectionScreenPresenter::BindData() {
  // Held across the awaits below, so closing the screen during loading cannot destroy the
  // presenter under the coroutine.
  const auto self = shared_from_this();
  itemCollectionItemModels.clear();
  for (const auto& [id, row] : *itemBlueprint_) {
    const auto& entry = inventory_->GetItemData(id, TavexItemData::Status::Unlocked);
    const metagame::TavexShopRecord* shop = entry->ShopBlueprintRecord;
    // The filter below and OnBuyItem read the shop row without a null check, so an item lacking
    // one stops the binding here.
    if (shop == nullptr) {
      throw std::out_of_range(fmt::format("The collection lists {} without a shop row", id));
    }
    // An item whose unlock type shares no flag with the unlocked features gets no model, so the
    // indexes do not count it either.
    if (!metagame::SharesFlag(levelData_->UnlockedFeature(), shop->UnlockType)) continue;
    auto model = std::make_shared<ItemCollectionItemModel>();
    model->ItemData = entry;
    model->OnBuyItem = Relay(&TavexNewCollectionScreenPresenter::OnBuyItem);
    model->OnSelectItem = Relay(&TavexNewCollectionScreenPresenter::OnSelectItem);
    model->OnUseItem = Relay(&TavexNewCollectionScreenPresenter::OnUseItem);
    itemCollectionItemModels.push_back(std::move(model));
  }

  currentSelectedCategoryIndex = 0;
  topButtonItemModels.clear();
  const std::weak_ptr<screenflow::IScreenPresenter> weak = weak_from_this();
  for (const auto& [id, category] : *categoryBlueprint_) {
    // Icons load one after another in table order, which keeps each button's Index equal to its
    // category's row; ModelsOf relies on that. A failed load only leaves the button without this
    // icon.
    platform::storage::AssetHandle loading =
        gameAssets_->LoadAssetAsync<platform::ui::Sprite>(category.Icon, true, "");
    const platform::storage::AssetHandle loaded = co_await loading;
    auto button = std::make_shared<TopButtonItemModel>();
    button->Index = static_cast<int>(topButtonItemModels.size());
    button->SelectedIndex = 0;
    button->Title = category.Title;
    if (loaded.Succeeded()) button->Icon = loaded.Result<platform::ui::Sprite>();
    button->OnSelected = [this, weak](const CategoryPtr& selected) {
      if (!weak.expired()) OnButtonCategorySelected(selected);
    };
    topButtonItemModels.push_back(std::move(button));
  }

  for (int k = 0; k < static_cast<int>(topButtonItemModels.size()); ++k) {
    const std::vector<ModelPtr> models = ModelsOf(k);
    const auto chosen = inventory_->GetCurrentItemSelected(categoryBlueprint_->ElementAt(k).first);
    // No chosen item (or one not listed) means none is in use, not the first.
    int used = -1;
    for (int i = 0; chosen && i < static_cast<int>(models.size()); ++i) {
      if (models[i]->ItemData->Id == *chosen) used = i;
    }
    // If the chosen item is third in its category, used and selected are both 2 for every model
    // there; with none chosen, used is -1 and selected is 0, the first item.
    for (int i = 0; i < static_cast<int>(models.size()); ++i) {
      models[i]->ItemIndex = i;
      models[i]->IndexItemUsed = used;
      models[i]->IndexItemSelected = used < 0 ? 0 : used;
    }
  }

  RebindModelData();
  if (auto& bar = RequireView().topButtonBarAdapter) {
    auto fill = bar->InitItemAdapter(topButtonItemModels);
    co_await fill;
  }
  // This also fills the grid, but nothing here awaits that, so BindData can finish while the grid
  // is still filling.
  if (!topButtonItemModels.empty()) OnButtonCategorySelected(topButtonItemModels.front());
}

// Keeps the order of itemCollectionItemModels, so the ItemIndex set in BindData is a model's place
// in this list. An index outside the category table gives an empty list.
std::vector<TavexNewCollectionScreenPresenter::ModelPtr>
TavexNewCollectionScreenPresenter::ModelsOf(int categoryIndex) const {
  std::vector<ModelPtr> models;
  if (categoryIndex < 0 || categoryIndex >= static_cast<int>(categoryBlueprint_->Count())) {
    return models;
  }
  const std::string& category = categoryBlueprint_->ElementAt(categoryIndex).first;
  for (const ModelPtr& model : itemCollectionItemModels) {
    if (model->ItemBlueprintRecord()->Category == category) models.push_back(model);
  }
  return models;
}

bool TavexNewCollectionScreenPresenter::IsRandomCandidate(const ModelPtr& model) const {
  const TavexItemData::Status status = model->ItemData->CurrentStatus;
  return status != TavexItemData::Status::Owned && status != TavexItemData::Status::Locked;
}

std::vector<TavexNewCollectionScreenPresenter::ModelPtr>
TavexNewCollectionScreenPresenter::RandomPool() const {
  std::vector<ModelPtr> pool;
  for (const ModelPtr& model : ModelsOf(currentSelectedCategoryIndex)) {
    if (IsRandomCandidate(model)) pool.push_back(model);
  }
  return pool;
}

void TavexNewCollectionScreenPresenter::RefreshGrid() {
  if (TavexNewCollectionScreen* view = View(); view != nullptr && view->itemCollectionGridAdapter) {
    view->itemCollectionGridAdapter->ForceUpdateFullVisibleItems();
  }
}

void TavexNewCollectionScreenPresenter::OnButtonCategorySelected(const CategoryPtr& categoryModel) {
  SelectCategory(categoryModel).Forget();
}

// The index is set before the first wait, so OnSelectItem and RandomPool already work on the new
// category while the grid fills. After the wait the view is fetched again, because it may be gone
// by then. If two presses overlap, the later category decides the random button, since RandomPool
// reads the current index.
platform::Task<> TavexNewCollectionScreenPresenter::SelectCategory(CategoryPtr categoryModel) {
  const auto self = shared_from_this();
  currentSelectedCategoryIndex = categoryModel->Index;
  for (const CategoryPtr& category : topButtonItemModels) {
    category->SelectedIndex = currentSelectedCategoryIndex;
  }
  TavexNewCollectionScreen& view = RequireView();
  if (view.itemCollectionGridAdapter) {
    auto fill =
        view.itemCollectionGridAdapter->InitItemAdapter(ModelsOf(currentSelectedCategoryIndex));
    co_await fill;
  }
  if (View() == nullptr) co_return;
  if (auto& bar = View()->topButtonBarAdapter) bar->ForceUpdateFullVisibleItems();
  if (auto& random = View()->btnUnlockRandom)
    random->GetGameObject().SetActive(!RandomPool().empty());
}

// Moves the selection only within the chosen category; which item is in use does not change here.
void TavexNewCollectionScreenPresenter::OnSelectItem(const ModelPtr& model) {
  for (const ModelPtr& other : ModelsOf(currentSelectedCategoryIndex)) {
    other->IndexItemSelected = model->ItemIndex;
  }
  OnSelectedItem(model->ItemData);
  RefreshGrid();
}

void TavexNewCollectionScreenPresenter::OnUseItem(const ModelPtr& model) {
  // The inventory's entry decides, so an item that is not Owned there cannot be put to use,
  // whoever calls this.
  metagame::TavexInventoryDataController::ItemPtr entry;
  if (!inventory_->TryGetItemData(model->ItemData->Id, entry) ||
      entry->CurrentStatus != TavexItemData::Status::Owned) {
    return;
  }
  // The item's own category: a purchase may complete after another category was chosen.
  const std::string& category = model->ItemBlueprintRecord()->Category;
  for (const ModelPtr& other : itemCollectionItemModels) {
    // ItemIndex counts within one category: index 2 written to another category would mark an
    // unrelated item there.
    if (other->ItemBlueprintRecord()->Category != category) continue;
    other->IndexItemUsed = model->ItemIndex;
    other->IndexItemSelected = model->ItemIndex;
  }
  inventory_->UpdateCurrentSelectedItem(category, model->ItemData->Id);
  OnUsedItem(model->ItemData);
  RefreshGrid();
}

void TavexNewCollectionScreenPresenter::OnBuyItem(const ModelPtr& model) {
  const UnlockType unlock = model->ShopBlueprintRecord()->UnlockType;
  switch (unlock) {
    case UnlockType::None:
    case UnlockType::Progression:
    case UnlockType::Gift:
    case UnlockType::All:
      return;
    case UnlockType::IAP: {
      // Through the purchase wrapper: it refuses a product the pack table does not sell.
      const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
      // The callback holds the model strongly: if BindData rebuilds the list while the purchase is
      // running, the bought item is still there to grant.
      iapServices_->BuyProduct(
          nullptr, model->ShopBlueprintRecord()->Id,
          [this, self, model](const std::string&) {
            if (!self.expired()) BuyItemCompleted(model);
          },
          nullptr);
      return;
    }
    case UnlockType::SoftCurrency:
      BuyWithSoftCurrency(model, nullptr);
      return;
    case UnlockType::Ads: {
      const std::weak_ptr<ItemCollectionItemModel> weak = model;
      ShowRewardedAd([this, weak] {
        if (const ModelPtr bought = weak.lock()) BuyItemCompleted(bought);
      });
      return;
    }
    case UnlockType::DailyReward:
      BuyWithDailyReward(model);
      return;
    case UnlockType::LuckySpin:
      BuyWithLuckySpin(model);
      return;
    case UnlockType::StartedPack: {
      auto pack = std::make_shared<TavexStaterPackModel>();
      const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
      pack->OnComplete = [this, self](const std::string& packId) {
        if (!self.expired()) OnBuyStartedPackComplete(packId);
      };
      screenManager_->OpenScreen<TavexStartPackScreenPresenter>(std::move(pack)).Forget();
      return;
    }
    default:
      // Reached by a value that matches no single case, such as two unlock flags combined.
      throw std::out_of_range(fmt::format("UnlockType {} of {} is not a way to buy",
                                          static_cast<int>(unlock), model->ItemData->Id));
  }
}

void TavexNewCollectionScreenPresenter::BuyWithSoftCurrency(const ModelPtr& model,
                                                            const std::function<void()>& onFail) {
  const metagame::TavexShopRecord& shop = *model->ShopBlueprintRecord();
  const int balance = inventory_->GetCurrencyValue(shop.CurrencyID);
  // With 40 coins and a price of 80 nothing is charged and onFail runs, if given; a price equal to
  // the balance is still covered.
  if (balance < shop.Price) {
    Logger()->Log(fmt::format("Not Enough {0}\nCurrent: {1}, Needed: {2}", shop.CurrencyID, balance,
                              shop.Price),
                  framework::LogLevel::LOG);
    if (onFail) onFail();
    return;
  }
  inventory_->AddCurrency(-shop.Price, shop.CurrencyID, nullptr, "", 6, 10, 1, 0.3f).Forget();
  BuyItemCompleted(model);
}

// Counts one finished payment, ad or draw. With RemainingAdsProgress at 3, the first two calls
// leave 2 and 1 and just redraw; the third reaches 0 and grants the item. A counter already at 0
// drops to -1 and grants at once.
void TavexNewCollectionScreenPresenter::BuyItemCompleted(const ModelPtr& model) {
  const auto& entry = model->ItemData;
  entry->RemainingAdsProgress -= 1;
  if (entry->RemainingAdsProgress > 0) {
    RefreshGrid();
    return;
  }
  // Must come before OnUseItem, which turns away an item the inventory does not hold as Owned.
  inventory_->SetOwnedItemData(entry, true);
  OnUseItem(model);
}

// Serves ad purchases, extra coins and the random draw; while one ad is pending, a request from
// any of them is dropped and its onComplete never runs.
void TavexNewCollectionScreenPresenter::ShowRewardedAd(std::function<void()> onComplete) {
  if (adPending_) return;
  // Set before the call, so a callback that runs during it can clear the flag without being
  // overwritten.
  adPending_ = true;
  const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
  adService_->ShowRewardedAd(
      placement,
      [this, self, onComplete = std::move(onComplete)] {
        if (self.expired()) return;
        adPending_ = false;
        onComplete();
      },
      // Grants nothing; only lets the player try again.
      [this, self] {
        if (!self.expired()) adPending_ = false;
      });
}

void TavexNewCollectionScreenPresenter::OnClickAddMoreCoinButton() {
  // Captures a bare this because ShowRewardedAd checks that the presenter exists before it runs
  // onComplete.
  ShowRewardedAd([this] { AddMoreCoins().Forget(); });
}

platform::Task<> TavexNewCollectionScreenPresenter::AddMoreCoins() {
  const auto self = shared_from_this();
  platform::ui::Button* button = RequireView().btnAddMoreCoin.Get();
  auto* from =
      button == nullptr ? nullptr : dynamic_cast<platform::RectTransform*>(&button->GetTransform());
  auto add = inventory_->AddCurrency(CoinAddAmount(), "Coin", from, "", 6, 10, 1, 0.3f);
  co_await add;
  // Redraws after the wait, as coin prices that were out of reach may now be covered.
  RefreshGrid();
}

void TavexNewCollectionScreenPresenter::OnClickUnlockRandomButton() {
  ShowRewardedAd([this] { StartRandomDraw(); });
}

// Draws among the candidates of the chosen category, with input locked until EndRandomDraw or
// Dispose. The pool is copied into both callbacks, so they mark the same items throughout the
// draw.
void TavexNewCollectionScreenPresenter::StartRandomDraw() {
  const std::vector<ModelPtr> pool = RandomPool();
  if (pool.empty()) return;
  if (platform::ui::EventSystem* events = platform::ui::EventSystem::Current()) {
    drawInputLock_.Acquire(*events);
  }
  // Item indexes start at 0, so -1 matches no item and nothing shows as selected until the draw
  // reports its first one.
  for (const ModelPtr& model : itemCollectionItemModels) model->IndexItemSelected = -1;
  const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
  metagame::TavexExtension::GachaItemWithTimer<ModelPtr>(
      pool, randomTimerDispose,
      [this, self, pool](const ModelPtr& winner) {
        if (self.expired()) return;
        for (const ModelPtr& model : pool) model->IndexItemSelected = winner->ItemIndex;
        OnRandomItemComplete(winner);
        BuyItemCompleted(winner);
        // Comes last because the button depends on what is still in the pool: once the only
        // candidate is granted, the pool is empty and the button is hidden.
        EndRandomDraw();
      },
      [this, self, pool](const ModelPtr& shown) {
        if (self.expired()) return;
        for (const ModelPtr& model : pool) model->IndexItemSelected = shown->ItemIndex;
        RefreshGrid();
      },
      *random_, pool.size() == 1 ? kDrawOfOne : kDrawOfMany, kDrawCycle, -1);
}

void TavexNewCollectionScreenPresenter::EndRandomDraw() {
  drawInputLock_.Release();
  if (TavexNewCollectionScreen* view = View(); view != nullptr && view->btnUnlockRandom) {
    view->btnUnlockRandom->GetGameObject().SetActive(!RandomPool().empty());
  }
}

void TavexNewCollectionScreenPresenter::OnClickHomeButton() { GoHome().Forget(); }

platform::Task<> TavexNewCollectionScreenPresenter::GoHome() {
  // Opening the next screen may close this one; the reference keeps the presenter until the wait
  // ends.
  const auto self = shared_from_this();
  auto open = screenManager_->OpenScreen<TavexHomeTapToPlayScreenPresenter>();
  co_await open;
}

void TavexNewCollectionScreenPresenter::Dispose() {
  TavexBaseScreenPresenter::Dispose();
  // A draw cut short grants nothing, and gives the input back.
  randomTimerDispose.Dispose();
  drawInputLock_.Release();
  // An ad whose callbacks never arrive would otherwise leave later ad requests on this presenter
  // refused.
  adPending_ = false;
}

}  // namespace metagame_screens
