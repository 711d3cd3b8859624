/*
 * Draws one item cell in two stages: BindDataItem marks the cell with its model and clears the old
 * callbacks, and once the picture load ends, the price, new callbacks and buttons follow.
 * BoundModel on the view ties the stages together, since a load may finish after its cell has
 * moved on to another item. What shows comes from the item's status, its shop row and the used and
 * selected indexes kept in the model.
 */
#include "metagame_screens/collection/tavex_collection_item_view_helper.hpp"

#include <string>
#include <type_traits>
#include <utility>

#include "platform/ui/core/sprite.hpp"

namespace metagame_screens {
namespace {

using metagame::TavexItemData;
using metagame::UnlockType;

// Switches a whole GameObject for either kind of reference: the object itself, or the one its
// component sits on. An empty reference is skipped, so a cell layout may leave parts out.
template <class T>
void Show(const platform::Ref<T>& object, bool shown) {
  if (!object) return;
  if constexpr (std::is_same_v<T, platform::GameObject>) {
    object->SetActive(shown);
  } else {
    object->GetGameObject().SetActive(shown);
  }
}

}  // namespace

TavexCollectionItemViewHelper::TavexCollectionItemViewHelper(
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory)
    : gameAssets_(std::move(gameAssets)), inventory_(std::move(inventory)) {}

void TavexCollectionItemViewHelper::BindDataItem(const ModelPtr& model,
                                                 ItemCollectionItemView& view) {
  view.BoundModel = model;
  view.ClearCallbacks();
  LoadThenShow(model, platform::Ref<ItemCollectionItemView>(&view)).Forget();
}

platform::Task<> TavexCollectionItemViewHelper::LoadThenShow(
    ModelPtr model, platform::Ref<ItemCollectionItemView> view) {
  platform::storage::AssetHandle loading = gameAssets_->LoadAssetAsync<platform::ui::Sprite>(
      model->ItemBlueprintRecord()->ImageAddress, true, "");
  const platform::storage::AssetHandle loaded = co_await loading;
  // The cell may be destroyed or bound to another model during the load; going on would draw the
  // wrong item, so the late result is dropped.
  if (!view || view->BoundModel != model) co_return;
  if (loaded.Succeeded() && view->imgIcon) {
    view->imgIcon->SetSprite(loaded.Result<platform::ui::Sprite>());
  }
  if (view->txtPrice) {
    const metagame::TavexShopRecord* shop = model->ShopBlueprintRecord();
    view->txtPrice->SetText(std::to_string(shop == nullptr ? 0 : shop->Price));
  }
  SetViewItem(model, *view);
}

void TavexCollectionItemViewHelper::SetViewItem(const ModelPtr& model,
                                                ItemCollectionItemView& view) {
  const std::weak_ptr<ItemCollectionItemModel> weak = model;
  // Builds a callback that looks up the model's handler at the moment of the press, so an empty
  // handler does nothing and one set later is still used. The model is held weakly, and a press
  // after it is gone is ignored.
  const auto relay = [weak](ItemCollectionItemModel::Callback ItemCollectionItemModel::*callback) {
    return [weak, callback] {
      const ModelPtr shown = weak.lock();
      if (shown && (*shown).*callback) ((*shown).*callback)(shown);
    };
  };
  // Each buy button leads to the same handler, which therefore has to tell the ways of buying
  // apart by the shop row's unlock type.
  const auto buy = relay(&ItemCollectionItemModel::OnBuyItem);
  view.OnBuyAds = buy;
  view.OnBuyCoin = buy;
  view.OnBuyIap = buy;
  view.OnBuyDailyReward = buy;
  view.OnBuyLuckySpin = buy;
  view.OnBuyStartPack = buy;
  view.OnSelect = relay(&ItemCollectionItemModel::OnSelectItem);
  view.OnUse = relay(&ItemCollectionItemModel::OnUseItem);
  SetButtonStatusAndBorderStatus(model, view);
}

void TavexCollectionItemViewHelper::SetButtonStatusAndBorderStatus(const ModelPtr& model,
                                                                   ItemCollectionItemView& view) {
  const TavexItemData::Status status = model->ItemData->CurrentStatus;
  const metagame::TavexShopRecord* shop = model->ShopBlueprintRecord();
  const UnlockType unlock = shop == nullptr ? UnlockType::None : shop->UnlockType;
  const bool unlocked = status == TavexItemData::Status::Unlocked;
  const bool used = model->ItemIndex == model->IndexItemUsed;
  const bool selected = model->ItemIndex == model->IndexItemSelected;
  // An item unlocked by StartedPack keeps its own frames until it is owned, then takes the normal
  // ones.
  const bool pack = status != TavexItemData::Status::Owned && unlock == UnlockType::StartedPack;

  // At most one buy button shows, since each asks for Unlocked and a different unlock type. An
  // owned item at index 2, with used 0 and selected 2, gets btnUse and objChoose; once used is 2
  // as well, both go and objUsed shows.
  Show(view.btnBuyCoin, unlocked && unlock == UnlockType::SoftCurrency);
  Show(view.imgLockBuyCoin, !IsItemBuyCoinAble(model));
  Show(view.btnUse, status == TavexItemData::Status::Owned && !used);
  Show(view.btnSelect, status != TavexItemData::Status::Locked);
  Show(view.btnBuyAds, unlocked && unlock == UnlockType::Ads);
  Show(view.btnBuyIap, unlocked && unlock == UnlockType::IAP);
  Show(view.btnDailyReward, unlocked && unlock == UnlockType::DailyReward);
  Show(view.btnLuckySpin, unlocked && unlock == UnlockType::LuckySpin);
  Show(view.btnStartPack, unlocked && unlock == UnlockType::StartedPack);
  Show(view.objUsed, used);
  Show(view.objChoose, !pack && selected && !used);
  Show(view.objChooseStaredPack, pack && selected && !used);
  Show(view.objNormal, !pack && !selected);
  Show(view.objStaredPack, pack && !used);
}

bool TavexCollectionItemViewHelper::IsItemBuyCoinAble(const ModelPtr& model) {
  const metagame::TavexShopRecord* shop = model->ShopBlueprintRecord();
  if (shop == nullptr || shop->CurrencyID.empty()) return true;
  return inventory_->GetCurrencyValue(shop->CurrencyID) >= shop->Price;
}

}  // namespace metagame_screens
