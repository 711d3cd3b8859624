/*
 * Shows a teaser for one gift and, after a rewarded ad, reveals and grants it. BindData keeps the
 * gift id and starts BindView, which shows the teaser and holds Close back; OnReveal runs the ad,
 * whose callback swaps the panels and starts OnGiftCanvasOpen, and that ends in GrantGift. The
 * coroutines outlive the calls that start them, so they hold a shared pointer to the presenter.
 * The view can go away while they wait, which is why some steps look it up again.
 */
#include "game_screens/running/reveal_fact_popup_presenter.hpp"

#include "game/signals/open_new_skin_in_gift.hpp"
#include "game_screens/flow/running/bramblet_view.hpp"
#include "game_screens/flow/states/start_running_state.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::running {

RevealFactPopupPresenter::RevealFactPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
    std::shared_ptr<game::GiftDataBluePrint> giftData,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<flow::DecorManager> decorManager,
    std::shared_ptr<platform::storage::IPlayerPrefs> prefs)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logService)),
      screenManager_(std::move(screenManager)),
      runningBrambletMapManager_(std::move(runningBrambletMapManager)),
      gameStateMachine_(std::move(gameStateMachine)),
      adService_(std::move(adService)),
      giftData_(std::move(giftData)),
      gameAssets_(std::move(gameAssets)),
      decorManager_(std::move(decorManager)),
      prefs_(std::move(prefs)) {}

// Exact match on three ids: "reveal_2" is a decor gift, while "reveal_4" or "Reveal_2" counts as a
// skin.
bool RevealFactPopupPresenter::IsDecorGift(const std::string& giftId) {
  return giftId == "reveal_1" || giftId == "reveal_2" || giftId == "reveal_3";
}

void RevealFactPopupPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  RevealFactPopupView& view = RequireView();
  if (view.btnReveal)
    view.btnReveal->OnClick().AddListener(this, &RevealFactPopupPresenter::OnReveal);
  if (view.btnClose) {
    view.btnClose->OnClick().AddListener(this, &RevealFactPopupPresenter::BackToRunning);
  }
  if (view.btnCloseInGiftCanvas) {
    view.btnCloseInGiftCanvas->OnClick().AddListener(this,
                                                     &RevealFactPopupPresenter::BackToRunning);
  }
}

platform::Task<> RevealFactPopupPresenter::BindData(std::shared_ptr<RevealGiftModel> model) {
  giftId_ = model->GiftId;
  // Started without waiting, so binding completes before the picture has loaded or the Close delay
  // has passed.
  BindView(giftId_).Forget();
  return platform::CompletedTask();
}

// Exactly one of the two panels is active after the call: true shows the teaser, false the gift
// canvas.
void RevealFactPopupPresenter::OpenPopup(bool flag) {
  RevealFactPopupView& view = RequireView();
  if (view.PopUp) view.PopUp->SetActive(flag);
  if (view.GiftCanvas) view.GiftCanvas->SetActive(!flag);
}

void RevealFactPopupPresenter::SetActiveContent(bool flag) {
  RevealFactPopupView& view = RequireView();
  if (view.txtTitlePopup) view.txtTitlePopup->GetGameObject().SetActive(flag);
  if (view.txtContent) view.txtContent->GetGameObject().SetActive(!flag);
  if (view.txtTitleGift) view.txtTitleGift->GetGameObject().SetActive(!flag);
}

platform::Task<> RevealFactPopupPresenter::BindView(std::string giftId) {
  // Keeps the presenter alive across the awaits below, since the caller does not hold on to this
  // task.
  const auto self = shared_from_this();
  SetActiveContent(true);
  OpenPopup(true);
  co_await ShowSprite(giftData_->GetImageAddress(giftId), RequireView().IconInContent);
  // The view may have gone while the picture loaded, so it is fetched again and checked for null.
  if (RevealFactPopupView* view = View(); view != nullptr && view->btnClose) {
    co_await DelayButton(*view->btnClose, CloseDelayMs);
  }
}

platform::Task<> RevealFactPopupPresenter::ShowSprite(std::string address,
                                                      platform::Ref<platform::ui::Image> image) {
  // The local copy keeps the asset service alive until the load ends; a failed load leaves the
  // image as it was.
  const std::shared_ptr<framework::IGameAssets> assets = gameAssets_;
  const platform::storage::AssetHandle handle =
      co_await assets->LoadAssetAsync<platform::ui::Sprite>(address, true, "");
  if (handle.Succeeded() && image) image->SetSprite(handle.Result<platform::ui::Sprite>());
}

platform::Task<> RevealFactPopupPresenter::DelayButton(platform::ui::Button& button,
                                                       int milliseconds) {
  // The button may be destroyed during the delay, so after the wait only these references are used
  // and each is checked first.
  platform::Ref<platform::ui::Button> held(button);
  auto* label = button.GetComponentInChildren<platform::ui::Text>(/*includeInactive=*/true);
  platform::Ref<platform::ui::Text> heldLabel(label);
  button.SetEnabled(false);
  if (label != nullptr) label->SetEnabled(false);
  try {
    co_await platform::DelayMs(milliseconds, platform::DelayType::DeltaTime,
                               button.GetCancellationTokenOnDestroy());
  } catch (const platform::OperationCanceledException&) {
    // The button was destroyed while waiting, so there is nothing left to enable.
    co_return;
  }
  if (held) held->SetEnabled(true);
  if (heldLabel) heldLabel->SetEnabled(true);
}

void RevealFactPopupPresenter::OnReveal() {
  if (giftId_.empty()) {
    Logger()->Warning("RevealFactPopupPresenter has no gift to reveal");
    return;
  }
  const auto self = shared_from_this();
  // The callback runs when the ad service calls it, perhaps much later; self keeps the presenter
  // alive until then.
  adService_->ShowRewardedAd(RevealPlacement, [this, self] {
    // OpenPopup requires a view, so a popup closed during the ad stops here, before the grant.
    if (View() == nullptr) return;
    OpenPopup(false);
    OnGiftCanvasOpen().Forget();
  });
}

platform::Task<> RevealFactPopupPresenter::OnGiftCanvasOpen() {
  const auto self = shared_from_this();
  const std::string giftId = giftId_;
  SetActiveContent(false);
  if (RevealFactPopupView& view = RequireView(); view.txtContent) {
    view.txtContent->SetText(giftData_->GetTitle(giftId));
  }
  const std::string imageAddress = giftData_->GetImageAddress(giftId);
  // The grant waits for the load to end, not to succeed: ShowSprite returns normally on a failed
  // handle.
  co_await ShowSprite(imageAddress, RequireView().IconInGiftCanvas);
  GrantGift(imageAddress);
}

// Ownership is a preference whose key is a prefix plus the image address: for an address "hat", a
// decor gift writes "Item_hat" and a skin "ItemOwned_hat", both with the value "hat".
void RevealFactPopupPresenter::GrantGift(const std::string& imageAddress) {
  if (IsDecorGift(giftId_)) {
    std::string key = "Item_";
    key.append(imageAddress);
    prefs_->SetString(key, imageAddress);
  } else {
    std::string key = "ItemOwned_";
    key.append(imageAddress);
    prefs_->SetString(key, imageAddress);
    // Written before the signal fires, so a listener that reads the last skin finds the new one.
    prefs_->SetString(flow::BrambletView::LastSkinKey, imageAddress);
    SignalBus()->Fire(game::OpenNewSkinInGift{});
  }
  prefs_->Save();
  decorManager_->CheckItemDecor();
}

void RevealFactPopupPresenter::BackToRunning() {
  // Closes every screen rather than just this popup, because the personality test can still be
  // open underneath.
  screenManager_->CloseAllScreen();
  runningBrambletMapManager_->CleanUpAllRunningEvent();
  gameStateMachine_->TransitionTo<flow::StartRunningState>();
}

}  // namespace game_screens::running
