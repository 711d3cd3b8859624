/*
 * Offers one locked item in return for a rewarded ad. OnViewReady connects the buttons once the
 * view exists, and BindData then sets the item and loads its picture. A press on the get button
 * asks for an ad, and only the completion callback marks the item as owned and closes the popup.
 * The pending mark set in between keeps a second press from asking for another ad.
 */
#include "metagame_screens/unlock/tavex_item_unlock_popup_presenter.hpp"

#include <stdexcept>
#include <utility>

#include "metagame_screens/home/tavex_home_simple_screen_presenter.hpp"
#include "metagame_screens/sprite_loading.hpp"

namespace metagame_screens {

TavexItemUnlockPopupPresenter::TavexItemUnlockPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
    std::shared_ptr<metagame::TavexItemBlueprint> itemBlueprint,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      gameAssets_(std::move(gameAssets)),
      adService_(std::move(adService)),
      itemBlueprint_(std::move(itemBlueprint)),
      inventory_(std::move(inventory)) {}

void TavexItemUnlockPopupPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  // The button needs the ad service before BindData gives it a placement. A view without this
  // button is accepted here and in the later steps.
  if (auto& get = RequireView().BtnGet) get->OnViewReady(adService_);
  InitButtonListener();
}

void TavexItemUnlockPopupPresenter::InitButtonListener() {
  TavexItemUnlockPopupView& view = RequireView();
  if (view.BtnHome) {
    view.BtnHome->OnClick().AddListener(this, &TavexItemUnlockPopupPresenter::OnClickHome);
  }
  if (view.BtnGet) {
    view.BtnGet->OnClick().AddListener(this, &TavexItemUnlockPopupPresenter::OnClickGet);
  }
  if (view.BtnSkip) {
    view.BtnSkip->OnClick().AddListener(this, &TavexItemUnlockPopupPresenter::OnClickSkip);
  }
}

platform::Task<> TavexItemUnlockPopupPresenter::BindData(
    std::shared_ptr<TavexItemUnlockPopupModel> model) {
  TavexItemUnlockPopupView& view = RequireView();
  itemId_ = model->ItemId;
  // Each binding starts without a pending ad, so a mark left from an earlier showing cannot block
  // the button.
  adPending_ = false;
  if (view.BtnGet) view.BtnGet->BindData(AdPlacement());
  const metagame::TavexItemRecord* item = itemBlueprint_->TryGetValue(itemId_);
  // An id without a row throws before any picture is loaded.
  if (item == nullptr) throw std::out_of_range("No item row has the id " + itemId_);
  auto image = LoadSpriteInto(*gameAssets_, item->ImageAddress, view.ImgItem);
  co_await image;
}

void TavexItemUnlockPopupPresenter::OnClickGet() {
  const std::string placement = AdPlacement();
  // The readiness check is repeated here because a click can arrive even while the button is
  // disabled.
  if (adPending_ || !adService_->IsRewardedAdReady(placement)) return;
  adPending_ = true;
  // The ad can end after the popup is gone, so the callbacks test this weak pointer before they
  // touch any member through this.
  const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
  // The id is copied so that the reward goes to the item shown when the ad was requested, even if
  // itemId_ changes meanwhile.
  const std::string itemId = itemId_;
  adService_->ShowRewardedAd(
      placement,
      [this, self, itemId] {
        if (self.expired()) return;
        adPending_ = false;
        inventory_->UpdateStatusItemData(itemId, metagame::TavexItemData::Status::Owned);
        CloseView();
      },
      // Grants nothing; only lets the player try again.
      [this, self] {
        if (!self.expired()) adPending_ = false;
      });
}

void TavexItemUnlockPopupPresenter::OnClickHome() {
  screenManager_->OpenScreen<TavexHomeSimpleScreenPresenter>().Forget();
}

void TavexItemUnlockPopupPresenter::Dispose() {
  // View() is used instead of RequireView() because disposal may happen when there is no view. The
  // button is disposed before the base class does its own cleanup.
  if (TavexItemUnlockPopupView* view = View(); view != nullptr && view->BtnGet) {
    view->BtnGet->Dispose();
  }
  TavexBasePopupPresenter::Dispose();
}

}  // namespace metagame_screens
