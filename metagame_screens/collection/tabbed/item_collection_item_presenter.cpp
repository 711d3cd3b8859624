/*
 * Draws one item into a tabbed cell and passes select and buy presses on to the model's callbacks.
 * BindData sets the marks and the price at once and starts the picture load, which ends later and
 * may by then belong to an older binding. Dispose takes the listeners off the buttons.
 */
#include "metagame_screens/collection/tabbed/item_collection_item_presenter.hpp"

#include <utility>

#include "platform/ui/core/sprite.hpp"

namespace metagame_screens::tabbed {
namespace {

using metagame::TavexItemData;

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

ItemCollectionItemPresenter::ItemCollectionItemPresenter(
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<metagame::TavexInventoryData> inventoryData)
    : BaseItemCollectionPresenter(std::move(gameAssets)),
      inventoryData_(std::move(inventoryData)) {}

void ItemCollectionItemPresenter::BindData(const std::shared_ptr<ItemCollectionItemModel>& model) {
  model_ = model;
  // Numbers the bindings so that a late picture can be told apart: one requested by binding 1 that
  // arrives during binding 2 finds 1 != 2 and is dropped.
  const int binding = ++binding_;
  ItemCollectionItemView& view = *View();
  const TavexItemData& item = *model->TavexItemInventoryData;
  Show(view.OwnedObj, item.CurrentStatus == TavexItemData::Status::Owned);
  Show(view.UnlockedObj, item.CurrentStatus == TavexItemData::Status::Unlocked);
  Show(view.LockedObj, item.CurrentStatus == TavexItemData::Status::Locked ||
                           item.CurrentStatus == TavexItemData::Status::InProgress);
  Show(view.ChoosedObj, IsChosen(item.Id));
  if (item.ItemBlueprintRecord != nullptr) {
    LoadImage(item.ItemBlueprintRecord->ImageAddress, binding).Forget();
  }
  if (view.PriceText) {
    view.PriceText->SetText(
        std::to_string(item.ShopBlueprintRecord == nullptr ? 0 : item.ShopBlueprintRecord->Price));
  }
  // The listeners hold the model weakly, so a button does not keep it alive; once the model is
  // gone, a press does nothing.
  const std::weak_ptr<ItemCollectionItemModel> weak = model;
  if (view.SelectButton) {
    view.SelectButton->OnClick().AddListener([weak] {
      if (const auto shown = weak.lock(); shown && shown->OnSelected) shown->OnSelected(shown);
    });
  }
  if (view.BuyItemButton) {
    view.BuyItemButton->OnClick().AddListener([weak] {
      if (const auto shown = weak.lock(); shown && shown->OnBuy) shown->OnBuy(shown);
    });
  }
}

void ItemCollectionItemPresenter::Dispose() {
  BaseItemCollectionPresenter::Dispose();
  if (ItemCollectionItemView* view = View()) {
    if (view->SelectButton) view->SelectButton->OnClick().RemoveAllListeners();
    if (view->BuyItemButton) view->BuyItemButton->OnClick().RemoveAllListeners();
  }
}

// Looks through the chosen items of all categories, so an id counts as chosen whichever category
// holds it.
bool ItemCollectionItemPresenter::IsChosen(const std::string& id) const {
  for (const auto& [category, chosen] : inventoryData_->CategoryToChosenItem) {
    if (chosen == id) return true;
  }
  return false;
}

// The address is taken by value because the coroutine outlives the call that started it. `self`
// keeps the presenter alive across the wait, which requires it to be owned by a shared_ptr.
platform::Task<> ItemCollectionItemPresenter::LoadImage(std::string address, int binding) {
  const auto self = shared_from_this();
  platform::storage::AssetHandle loading =
      GameAssets()->LoadAssetAsync<platform::ui::Sprite>(address, true, "");
  const platform::storage::AssetHandle loaded = co_await loading;
  // The view is looked up again because it may have gone during the wait. In each of these cases
  // the cell keeps the picture it has.
  if (binding != binding_ || !loaded.Succeeded() || View() == nullptr || !View()->ItemImage) {
    co_return;
  }
  View()->ItemImage->SetSprite(loaded.Result<platform::ui::Sprite>());
}

}  // namespace metagame_screens::tabbed
