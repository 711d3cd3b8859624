/*
 * Lists the shop rows of category Item in a grid, switches between two tabs and sells items for
 * soft currency. BindData rebuilds the models and then picks the characters tab; the grid is
 * filled from those models when the items tab is pressed. A press in a cell comes back through the
 * callbacks stored in its model, and a purchase updates the inventory before the grid is redrawn.
 */
#include "metagame_screens/collection/tabbed/tavex_collection_screen_presenter.hpp"

#include <utility>

#include "metagame_screens/home/tavex_home_simple_screen_presenter.hpp"

namespace metagame_screens::tabbed {

using metagame::TavexItemData;

TavexCollectionScreenPresenter::TavexCollectionScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::TavexShopBlueprint> shopBlueprint,
    std::shared_ptr<metagame::TavexItemBlueprint> itemBlueprint,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      shopBlueprint_(std::move(shopBlueprint)),
      itemBlueprint_(std::move(itemBlueprint)),
      inventory_(std::move(inventory)) {}

void TavexCollectionScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  TavexCollectionScreenView& view = RequireView();
  // References in the view may be empty, so a layout without one of these buttons still works; a
  // tab needs both its toggle and the button inside it.
  if (view.HomeButton) {
    view.HomeButton->OnClick().AddListener(this, &TavexCollectionScreenPresenter::OnClickHome);
  }
  if (view.WatchAdsButton) {
    view.WatchAdsButton->OnClick().AddListener(this,
                                               &TavexCollectionScreenPresenter::OnClickWatchAds);
  }
  if (view.CharactersButton && view.CharactersButton->Button()) {
    view.CharactersButton->Button()->OnClick().AddListener(
        this, &TavexCollectionScreenPresenter::OnClickCharacters);
  }
  if (view.ItemsButton && view.ItemsButton->Button()) {
    view.ItemsButton->Button()->OnClick().AddListener(this,
                                                      &TavexCollectionScreenPresenter::OnClickItem);
  }
}

// Not a coroutine, so an exception from GetItemDataList leaves this call directly instead of being
// kept in the returned task.
platform::Task<> TavexCollectionScreenPresenter::BindData() {
  GetItemDataList();
  // The toggles follow the tab, also when the screen opens again after the items tab.
  OnClickCharacters();
  return platform::CompletedTask();
}

void TavexCollectionScreenPresenter::GetItemDataList() {
  itemLists.clear();
  // The presenter owns the models, so a strong reference in their callbacks would form a cycle; a
  // model that outlives the presenter does nothing when pressed.
  const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
  for (std::size_t k = 0; k < shopBlueprint_->Count(); ++k) {
    const std::string& id = shopBlueprint_->ElementAt(k).first;
    if (itemBlueprint_->GetDataById(id).Category != ItemTab) continue;
    auto model = std::make_shared<ItemCollectionItemModel>();
    // The row in the shop table, not the place in itemLists: after rows ball, hat_plain and kite,
    // the kite gets 2 although it is second in the list.
    model->Index = static_cast<int>(k);
    model->TavexItemInventoryData = inventory_->GetItemData(id, TavexItemData::Status::Locked);
    model->Category = ItemTab;
    model->OnBuy = [this, self](const ModelPtr& bought) {
      if (!self.expired()) OnBuyItem(bought);
    };
    model->OnSelected = [this, self](const ModelPtr& selected) {
      if (!self.expired()) OnSelectedItem(selected);
    };
    model->OnNotEnoughMoney = [this, self](const std::shared_ptr<BaseItemCollectionModel>& poor) {
      if (!self.expired()) OnNotEnoughMoney(poor);
    };
    itemLists.push_back(std::move(model));
  }
}

// Keeps the presenter alive while the grid fills, and takes the tab by value because the coroutine
// may outlive the caller's string. A tab other than ItemTab just hides the grid.
platform::Task<> TavexCollectionScreenPresenter::SelectTabCategory(std::string tab) {
  const auto self = shared_from_this();
  auto& grid = RequireView().ItemCollectionAdapter;
  if (!grid) co_return;
  const bool items = tab == ItemTab;
  // Shown first: a grid that is not active never starts, and filling it would wait for that.
  grid->GetGameObject().SetActive(items);
  if (items) {
    auto fill = grid->InitItemAdapter(itemLists);
    co_await fill;
  }
}

void TavexCollectionScreenPresenter::OnClickCharacters() {
  SelectTabCategory(CharacterTab).Forget();
  ConfigBtnStatus(true, false);
}

void TavexCollectionScreenPresenter::OnClickItem() {
  SelectTabCategory(ItemTab).Forget();
  ConfigBtnStatus(false, true);
}

void TavexCollectionScreenPresenter::ConfigBtnStatus(bool isCharacterActive, bool isItemActive) {
  TavexCollectionScreenView& view = RequireView();
  if (view.CharactersButton) view.CharactersButton->SetOnOff(isCharacterActive);
  if (view.ItemsButton) view.ItemsButton->SetOnOff(isItemActive);
}

// Checks ownership first, so a second press on a bought item cannot charge again. With 40 coins a
// price of 30 leaves 10, while a price of 80 ends at OnNotEnoughMoney with nothing changed. A
// price of 0 or an empty currency skips the charge and still grants the item.
void TavexCollectionScreenPresenter::OnBuyItem(const ModelPtr& model) {
  TavexItemData& item = *model->TavexItemInventoryData;
  const metagame::TavexShopRecord* shop = item.ShopBlueprintRecord;
  if (item.CurrentStatus == TavexItemData::Status::Owned || shop == nullptr) return;
  if (shop->UnlockType != metagame::UnlockType::SoftCurrency) {
    Logger()->Log(item.Id + " is not sold for soft currency here");
    return;
  }
  if (!shop->CurrencyID.empty() && shop->Price > 0) {
    if (inventory_->GetCurrencyValue(shop->CurrencyID) < shop->Price) {
      if (model->OnNotEnoughMoney) model->OnNotEnoughMoney(model);
      return;
    }
    inventory_->AddCurrency(-shop->Price, shop->CurrencyID).Forget();
  }
  // The model's own item is marked before the redraw, so the Owned check above sees the new status
  // on the next press.
  item.CurrentStatus = TavexItemData::Status::Owned;
  inventory_->UpdateStatusItemData(item.Id, TavexItemData::Status::Owned);
  RefreshGrid();
}

void TavexCollectionScreenPresenter::OnSelectedItem(const ModelPtr& /*model*/) { RefreshGrid(); }

// Without a view or a grid this does nothing, so a callback that arrives after the view is gone
// may still call it.
void TavexCollectionScreenPresenter::RefreshGrid() {
  if (TavexCollectionScreenView* view = View(); view != nullptr && view->ItemCollectionAdapter) {
    view->ItemCollectionAdapter->ForceUpdateFullVisibleItems();
  }
}

void TavexCollectionScreenPresenter::OnClickHome() {
  screenManager_->OpenScreen<TavexHomeSimpleScreenPresenter>().Forget();
}

}  // namespace metagame_screens::tabbed
