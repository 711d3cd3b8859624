/*
 * Runs the shop screen: it connects the buttons, browses the colours, fills the item grid and
 * stores the chosen colour. An arrow press moves currentSkinID, and the name, label, material and
 * arrows are all derived from that index. Trying on changes only the shop pet; the stored
 * preference changes in SelectSkin, directly or after a rewarded ad. Tab changes and closing
 * happen inside the callback of an interstitial ad. Material loads and icon loads finish later, so
 * their continuations check that the presenter or grid still exists.
 */
#include "game_screens/flow/shop/shop_view_presenter.hpp"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "game/shop/cosmetic_keys.hpp"
#include "game/signals/on_close_shop_signal.hpp"
#include "game/utilities/inter_ads_placement.hpp"
#include "game/utilities/reward_ads_placement.hpp"
#include "game_screens/flow/shop/object_in_shop.hpp"
#include "game_screens/flow/states/skin_material_loader.hpp"
#include "game_screens/home/home_screen_presenter.hpp"
#include "platform/ui/core/sprite.hpp"
#include "screenflow/buttons/animation_button.hpp"

namespace game_screens::flow {
namespace {

using game::CosmeticKeys;

// A button the view does not have is skipped, so its action is simply unavailable.
template <class Owner>
void Listen(const platform::Ref<platform::ui::Button>& button, Owner* owner,
            void (Owner::*method)()) {
  if (button) button->OnClick().AddListener(owner, method);
}

// An arrow on or off: its tint, its press animation and its button.
void SetArrow(const platform::Ref<platform::ui::Button>& button,
              const platform::Ref<platform::ui::Image>& image, bool on, platform::Color tint) {
  if (image) image->SetColor(tint);
  if (!button) return;
  // The press animation is switched along with the button, otherwise an arrow that is off would
  // still react visibly to a touch.
  if (auto* press = button->GetComponent<screenflow::AnimationButton>()) press->SetEnabled(on);
  button->SetEnabled(on);
}

}  // namespace

ShopViewPresenter::ShopViewPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<game::DataSkinBluePrint> skins,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<game::CosmeticPrefs> cosmetics,
    std::shared_ptr<platform::storage::AssetCatalogue> catalogue)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      nextGameStateHandler_(std::move(nextGameStateHandler)),
      inventory_(std::move(inventory)),
      gameAssets_(std::move(gameAssets)),
      screenManager_(std::move(screenManager)),
      skins_(std::move(skins)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      cosmetics_(std::move(cosmetics)),
      catalogue_(std::move(catalogue)) {}

// The same text serves as key in the skin table, as material name and as stored preference: index
// 3 gives "Material 3".
std::string ShopViewPresenter::SkinId(int index) { return fmt::format("Material {0}", index); }

// Looked up afresh on each call and not kept, so callers must handle null when the shop object or
// its component is absent.
ObjectInShop* ShopViewPresenter::Objects() const {
  platform::GameObject* shop = nextGameStateHandler_->ShopView();
  return shop == nullptr ? nullptr : shop->GetComponentInChildren<ObjectInShop>(true);
}

void ShopViewPresenter::OnViewReady() {
  // The framework's step only: this screen's buttons get no template click sound or event.
  screenflow::BaseScreenPresenter<ShopView>::OnViewReady();
  currentSkinID = 0;
  ShopView& view = RequireView();
  Listen(view.buttonClose, this, &ShopViewPresenter::CloseShop);
  Listen(view.buttonChoiceItem, this, &ShopViewPresenter::OpenItemShop);
  // The second listener on this button starts filling the grid at the press itself, while the page
  // change waits for the ad's callback.
  Listen(view.buttonChoiceItem, this, &ShopViewPresenter::InitShop);
  Listen(view.buttonChoiceSkin, this, &ShopViewPresenter::OpenSkinShop);
  Listen(view.buttonLeft, this, &ShopViewPresenter::ButtonLeft);
  Listen(view.buttonRight, this, &ShopViewPresenter::ButtonRight);
  Listen(view.buttonSelectSkin, this, &ShopViewPresenter::SelectSkin);
  // Needed here because no arrow has been pressed yet, and Browse is what otherwise sets the
  // label.
  SetSpriteButton(std::string(CosmeticKeys::DefaultMaterial));
}

platform::Task<> ShopViewPresenter::BindData() {
  // The arrows are set from the current index, which may be other than 0 when the screen is opened
  // again.
  BehaviourButton();
  return platform::CompletedTask();
}

void ShopViewPresenter::OpenSkinShop() {
  adServiceWrapper_->ShowInterstitialAd(std::string(game::InterAdsPlacement::BtnSkin),
                                        [view = platform::Ref<ShopView>(View())](bool) {
                                          if (view) view->ShowTab(true);
                                        });
}

void ShopViewPresenter::OpenItemShop() {
  adServiceWrapper_->ShowInterstitialAd(std::string(game::InterAdsPlacement::BtnItem),
                                        [view = platform::Ref<ShopView>(View())](bool) {
                                          if (view) view->ShowTab(false);
                                        });
}

platform::Task<> ShopViewPresenter::InitOrRefreshShop() {
  // Keeps the presenter alive across the awaits below, which go on to use its members.
  const auto self = shared_from_this();
  const platform::Ref<ItemCollectionGrovan> grid = RequireView().itemCollectionGrovan;
  if (!grid) co_return;
  // A filled grid keeps its models and only has its visible cells updated.
  if (grid->IsInitialized() && grid->Models().Count() > 0) {
    grid->ForceUpdateFullVisibleItems();
    co_return;
  }
  // A second press while the first fill loads its icons would fill the grid twice.
  if (fillingItemShop_) co_return;
  fillingItemShop_ = true;
  const std::vector<metagame::TavexInventoryDataController::ItemPtr> items =
      inventory_->GetAllItems();
  std::vector<platform::storage::AssetHandle> icons;
  icons.reserve(items.size());
  // All loads are started here and awaited in the next loop, so they can overlap. An item without
  // a record gets an empty handle, which keeps icons[i] matched to items[i].
  for (const auto& item : items) {
    icons.push_back(item->ItemBlueprintRecord == nullptr
                        ? platform::storage::AssetHandle()
                        : gameAssets_->LoadAssetAsync<platform::ui::Sprite>(
                              item->ItemBlueprintRecord->ImageAddress));
  }
  std::vector<ShopItemModel> models;
  models.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::shared_ptr<const platform::ui::Sprite> icon;
    if (icons[i].IsValid()) {
      const platform::storage::AssetHandle loaded = co_await icons[i];
      // A failed load leaves the icon null, but the item still gets its model.
      if (loaded.Succeeded()) icon = loaded.Result<platform::ui::Sprite>();
    }
    models.push_back({items[i], inventory_, gameAssets_, std::move(icon)});
  }
  fillingItemShop_ = false;
  // Tested again because the grid may have been destroyed while the icons were loading.
  if (grid) co_await grid->InitItemAdapter(std::move(models));
}

void ShopViewPresenter::Browse(int step) {
  if (step < 0 ? currentSkinID <= 0 : currentSkinID > MaxSkinID) return;
  // The index moves first because everything below reads it: a step of +1 from 1 shows "Material
  // 2". Nothing is stored here, so browsing never changes the worn colour.
  currentSkinID += step;
  const std::string id = SkinId(currentSkinID);
  ShowNameSkin(id);
  SetSpriteButton(id);
  ChangeSkin(id);
  SpawnVFX();
  BehaviourButton();
}

void ShopViewPresenter::ShowNameSkin(const std::string& id) {
  ShopView* view = View();
  const game::DataSkinRecord* row = skins_->TryGetValue(id);
  // With no row for the id, the name shown before stays.
  if (view != nullptr && view->nameSkin && row != nullptr) view->nameSkin->SetText(row->SkinName);
}

void ShopViewPresenter::SetSpriteButton(const std::string& id) {
  ShopView* view = View();
  if (view == nullptr) return;
  std::shared_ptr<const platform::ui::Sprite> sprite;
  const char* label;
  // The order of the cases matters. With nothing stored, "Material 0" is SELECTED and an unmarked
  // "Material 1" is GET NOW. Once "Material 1" is marked and stored it is SELECTED, and "Material
  // 0" becomes SELECT; the default never asks for an ad.
  if (id == CosmeticKeys::DefaultMaterial && !cosmetics_->Has(CosmeticKeys::SavedMaterial)) {
    sprite = view->spriteSelected;
    label = "SELECTED";
  } else if (id != CosmeticKeys::DefaultMaterial &&
             !cosmetics_->Has(CosmeticKeys::SavedMaterialOf, id)) {
    sprite = view->spriteGetNow;
    label = "GET NOW";
  } else if (cosmetics_->Get(CosmeticKeys::SavedMaterial) == id) {
    sprite = view->spriteSelected;
    label = "SELECTED";
  } else {
    sprite = view->spriteSelect;
    label = "SELECT";
  }
  if (view->buttonSelectSkin) {
    if (auto* image = view->buttonSelectSkin->GetComponent<platform::ui::Image>()) {
      image->SetSprite(sprite);
    }
  }
  if (view->textButton) view->textButton->SetText(label);
}

void ShopViewPresenter::ChangeSkin(const std::string& id) {
  SkinMaterialLoader::Load(*catalogue_, id,
                           [self = std::weak_ptr(std::static_pointer_cast<ShopViewPresenter>(
                                shared_from_this()))](std::shared_ptr<const platform::Material> m) {
                             auto presenter = self.lock();
                             if (!presenter) return;
                             // Remembered for SelectSkin, which compares its name with the colour
                             // on show.
                             presenter->currentMaterial = m;
                             presenter->ShowOnShopPet(m);
                           });
}

void ShopViewPresenter::ShowOnShopPet(const std::shared_ptr<const platform::Material>& material) {
  ObjectInShop* objects = Objects();
  if (objects != nullptr && objects->BramMain) objects->BramMain->SetSharedMaterial(material);
}

void ShopViewPresenter::SpawnVFX() {
  ObjectInShop* objects = Objects();
  if (objects != nullptr && objects->VFXSwichSkin) objects->VFXSwichSkin->Play();
}

void ShopViewPresenter::BehaviourButton() {
  ShopView* view = View();
  if (view == nullptr) return;
  // At index 0 only the right arrow is on, at 5 only the left one, and in between both are.
  const bool left = currentSkinID > 0;
  const bool right = currentSkinID < MaxSkinID;
  SetArrow(view->buttonLeft, view->imageButtonLeft, left, left ? colorOnButton : colorOffButton);
  SetArrow(view->buttonRight, view->imageButtonRight, right,
           right ? colorOnButton : colorOffButton);
}

void ShopViewPresenter::SelectSkin() {
  // The colour on show, by its index: the material loaded last may still be on its way (or be
  // none before the first arrow press, which shows the default colour).
  const std::string name = SkinId(currentSkinID);
  // If index 3 is on show while "Material 2" is still the last one loaded, this is null: the
  // choice is stored under the right name, and painting the pet is left to the load's own
  // callback.
  const std::shared_ptr<const platform::Material> shown =
      currentMaterial != nullptr && currentMaterial->Name == name ? currentMaterial : nullptr;
  if (!cosmetics_->Has(CosmeticKeys::SavedMaterialOf, name)) {
    if (name != CosmeticKeys::DefaultMaterial) {
      // Nothing is stored before the reward arrives. The callback holds the preferences and the
      // name itself, so the reward goes to the colour shown at the press and is stored even if the
      // presenter is gone by then.
      adServiceWrapper_->ShowRewardedAd(
          std::string(game::RewardAdsPlacement::GetItReward),
          [self = std::weak_ptr(std::static_pointer_cast<ShopViewPresenter>(shared_from_this())),
           cosmetics = cosmetics_, name, shown] {
            cosmetics->Mark(CosmeticKeys::SavedMaterialOf, name, /*save=*/false);
            cosmetics->Set(CosmeticKeys::SavedMaterial, name);
            if (auto presenter = self.lock()) {
              if (shown) presenter->ShowOnShopPet(shown);
              presenter->SetSpriteButton(name);
            }
          });
      return;
    }
    // Reached only by the default colour on its first selection: it is marked as owned without an
    // ad.
    cosmetics_->Mark(CosmeticKeys::SavedMaterialOf, name, /*save=*/false);
  }
  if (shown) ShowOnShopPet(shown);
  // Stored before the label is refreshed, because SetSpriteButton reads this value; the other way
  // round it would still say SELECT.
  cosmetics_->Set(CosmeticKeys::SavedMaterial, name);
  SetSpriteButton(name);
}

void ShopViewPresenter::CloseShop() {
  adServiceWrapper_->ShowInterstitialAd(
      std::string(game::InterAdsPlacement::BtnExit),
      [self = std::static_pointer_cast<ShopViewPresenter>(shared_from_this())](bool) {
        self->CloseView();
        self->nextGameStateHandler_->SetActiveSubContext(false, true, false, false, false);
        self->SignalBus()->Fire(game::OnCloseShopSignal{});
        // The stored colour counts, not the one on show: with index 2 tried on and "Material 1"
        // stored, the home pet gets "Material 1". With nothing stored, this step is left out.
        if (const std::optional<std::string> saved = self->cosmetics_->SavedMaterial()) {
          self->nextGameStateHandler_->GetPrefabSkin();
          self->nextGameStateHandler_->GetSkin(*saved);
        }
        self->screenManager_->OpenScreen<home::HomeScreenPresenter>().Forget();
      });
}

}  // namespace game_screens::flow
