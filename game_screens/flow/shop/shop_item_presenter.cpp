/*
 * Runs one cell of the shop grid: it fills the view from an item, picks the state of the buy
 * button, and handles trying on, wearing and buying. Ownership and the worn item live in the
 * cosmetic preferences, and every button state is derived from them and the item's price row.
 * Presses fire signals on the bus, and the select signal makes each bound cell check its state
 * again. Ads and payments finish later, when the cell may already show another item, so the item
 * id is taken at the press and compared again before the button is redrawn.
 */
#include "game_screens/flow/shop/shop_item_presenter.hpp"

#include <utility>

#include "game/shop/cosmetic_keys.hpp"
#include "game/signals/on_buy_item.hpp"
#include "game/signals/on_click_item.hpp"
#include "game/signals/on_select_item_signal.hpp"
#include "game/utilities/inter_ads_placement.hpp"
#include "game/utilities/reward_ads_placement.hpp"

namespace game_screens::flow {
namespace {

using game::CosmeticKeys;

void Show(const platform::Ref<platform::ui::Text>& text, bool shown) {
  if (text) text->GetGameObject().SetActive(shown);
}

}  // namespace

ShopItemPresenter::ShopItemPresenter(
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<game::CosmeticPrefs> cosmetics,
    std::shared_ptr<framework::IHandleUserDataServices> userData)
    : BaseUIItemPresenter(std::move(gameAssets)),
      signalBus_(std::move(signalBus)),
      inventory_(std::move(inventory)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      cosmetics_(std::move(cosmetics)),
      userData_(std::move(userData)) {}

// Binding subscribes with a raw this and adds button listeners; Dispose is what takes both away,
// so it has to run before the presenter goes.
void ShopItemPresenter::BindData(const ShopItemModel& model) {
  model_ = model;
  signalBus_->Subscribe<game::OnSelectItemSignal>(
      this, std::function<void()>([this] { RefreshSpriteButton(); }));
  ShopItemView& view = *View();
  const metagame::TavexShopRecord* shop = model_.ItemData->ShopBlueprintRecord;
  // An item without a price row is not for sale; "Vector" is only ever worn.
  if (view.buttonBuy) {
    view.buttonBuy->GetGameObject().SetActive(shop != nullptr && shop->Id != NoItemId);
  }
  // The icon must be set before SetSpriteButton, because GetIdItem reads the item id from the
  // sprite shown here. In the other order a reused cell would look up its previous item.
  if (view.imageIcon) view.imageIcon->SetSprite(model_.ItemImage);
  // Without a price row the price is 0, and the buy button was hidden above.
  cointItem = shop == nullptr ? 0 : shop->Price;
  if (view.textPrice) view.textPrice->SetText(std::to_string(cointItem));
  SetSpriteButton();
  if (view.buttonBG)
    view.buttonBG->OnClick().AddListener(this, &ShopItemPresenter::OnClickShowItem);
  if (view.buttonBuy) view.buttonBuy->OnClick().AddListener(this, &ShopItemPresenter::BuyITem);
}

void ShopItemPresenter::Dispose() {
  signalBus_->TryUnsubscribe<game::OnSelectItemSignal>(this);
  if (ShopItemView* view = View()) {
    // Clears the buttons completely, including listeners added by others.
    if (view->buttonBG) view->buttonBG->OnClick().RemoveAllListeners();
    if (view->buttonBuy) view->buttonBuy->OnClick().RemoveAllListeners();
  }
}

// The id comes from the shown sprite's name, then from the item record's image address, and last
// from the item's own id.
std::string ShopItemPresenter::GetIdItem() const {
  const ShopItemView* view = View();
  const platform::ui::Image* icon =
      view == nullptr || !view->imageIcon
          ? nullptr
          : view->imageIcon->GetGameObject().GetComponentInChildren<platform::ui::Image>(true);
  if (icon != nullptr && icon->GetSprite()) return icon->GetSprite()->name;
  // An icon that did not load must not make every such item share one key.
  return model_.ItemData->ItemBlueprintRecord == nullptr
             ? model_.ItemData->Id
             : model_.ItemData->ItemBlueprintRecord->ImageAddress;
}

const std::string& ShopItemPresenter::ShopId() const {
  const metagame::TavexShopRecord* shop = model_.ItemData->ShopBlueprintRecord;
  return shop == nullptr ? model_.ItemData->Id : shop->Id;
}

// An item without a price row counts as not unlocked by ads.
bool ShopItemPresenter::IsAdsItem() const {
  const metagame::TavexShopRecord* shop = model_.ItemData->ShopBlueprintRecord;
  return shop != nullptr && shop->UnlockType == metagame::UnlockType::Ads;
}

// Worn and owned states win over the two offers. Only when neither applies does the unlock type
// choose between the price and "GET".
void ShopItemPresenter::SetSpriteButton() {
  if (View() == nullptr || ApplyWornOrOwned()) return;
  ShopItemView& view = *View();
  if (!IsAdsItem()) {
    ShowBuyState(view.spriteBuyDefault, view.textPrice.Get());
  } else {
    ShowBuyState(view.spriteBuyByAds, view.textOwned.Get(), "GET");
  }
}

void ShopItemPresenter::RefreshSpriteButton() {
  if (View() != nullptr) ApplyWornOrOwned();
}

// Callers check that the view exists before calling. The worn test comes first because a worn item
// can be owned as well, and it should then read "USED". When false is returned the button has not
// been touched.
bool ShopItemPresenter::ApplyWornOrOwned() {
  ShopItemView& view = *View();
  const std::string id = GetIdItem();
  if (cosmetics_->Get(CosmeticKeys::LastSkin) == id) {
    ShowBuyState(view.spriteBuyDone, view.textOwned.Get(), "USED");
    return true;
  }
  if (cosmetics_->Has(CosmeticKeys::ItemOwned, id)) {
    ShowBuyState(view.spriteItemOwner, view.textUse.Get());
    return true;
  }
  return false;
}

// Shows at most one of the three labels by comparing pointers, and hides the others. "GET" and
// "USED" share textOwned, so their callers pass the text each time; a null text leaves the label's
// wording as it is.
void ShopItemPresenter::ShowBuyState(const std::shared_ptr<const platform::ui::Sprite>& sprite,
                                     platform::ui::Text* shown, const char* text) {
  ShopItemView& view = *View();
  if (view.buttonBuy) {
    if (auto* image = view.buttonBuy->GetComponent<platform::ui::Image>()) image->SetSprite(sprite);
  }
  Show(view.textPrice, view.textPrice.Get() == shown);
  Show(view.textOwned, view.textOwned.Get() == shown);
  Show(view.textUse, view.textUse.Get() == shown);
  if (shown != nullptr && text != nullptr) shown->SetText(text);
}

// The callback holds its own copies of the bus, the flag and the id, so it works even if the cell
// is rebound or destroyed during the ad. The ad's result is ignored.
void ShopItemPresenter::OnClickShowItem() {
  const bool noItem = ShopId() == NoItemId;
  const std::string id = GetIdItem();
  adServiceWrapper_->ShowInterstitialAd(std::string(game::InterAdsPlacement::ShowItem),
                                        [bus = signalBus_, noItem, id](bool) {
                                          if (noItem) {
                                            bus->Fire(game::OnBuyItem{std::string(NoItemId)});
                                            // Fired after OnBuyItem, since cells answer this
                                            // signal by reading the worn item again.
                                            bus->Fire(game::OnSelectItemSignal{});
                                          } else {
                                            bus->Fire(game::OnClickItem{id});
                                          }
                                        });
}

// An owned item is worn at once; otherwise the unlock type decides between a rewarded ad and
// coins.
void ShopItemPresenter::BuyITem() {
  const std::string id = GetIdItem();
  if (cosmetics_->Has(CosmeticKeys::ItemOwned, id)) {
    signalBus_->Fire(game::OnBuyItem{id});
    SetSpriteButton();
    signalBus_->Fire(game::OnSelectItemSignal{});
    return;
  }
  if (IsAdsItem()) {
    adServiceWrapper_->ShowRewardedAd(std::string(game::RewardAdsPlacement::GetItReward),
                                      [self = weak_from_this(), cosmetics = cosmetics_, id] {
                                        // The reward is recorded for the item that was pressed
                                        // even if the presenter is gone. Only the redraw needs a
                                        // living presenter that still shows the same item.
                                        cosmetics->Mark(CosmeticKeys::ItemOwned, id);
                                        if (auto presenter = self.lock();
                                            presenter && presenter->GetIdItem() == id) {
                                          presenter->SetSpriteButton();
                                        }
                                      });
    return;
  }
  BuyItemByCoin(id).Forget();
}

// The task is started and forgotten, so self keeps the presenter alive across the waits, and id is
// taken by value for the same reason. A balance equal to the price is enough: 100 coins buy an
// item for 100, while 99 stop here.
platform::Task<> ShopItemPresenter::BuyItemByCoin(std::string id) {
  const auto self = shared_from_this();
  if (buying_ || inventory_->GetCurrencyValue(
                     metagame::TavexInventoryDataController::DefaultCurrency) < cointItem) {
    co_return;
  }
  // A second press while the coins fly would pay twice for one item.
  buying_ = true;
  const bool paid = co_await inventory_->AddCurrency(
      -cointItem, metagame::TavexInventoryDataController::DefaultCurrency);
  // Released before the result is checked, so a failed payment can be tried again. Nothing waits
  // between here and Mark, so after a successful payment the next press already finds the item
  // owned.
  buying_ = false;
  if (!paid) co_return;
  // The item and the coins it cost are saved together: stored apart, a save of the preferences
  // alone (wearing it) kept the item while a killed game gave the coins back.
  cosmetics_->Mark(CosmeticKeys::ItemOwned, id, /*save=*/false);
  co_await userData_->SaveAll();
  if (View() != nullptr && GetIdItem() == id) SetSpriteButton();
}

}  // namespace game_screens::flow
