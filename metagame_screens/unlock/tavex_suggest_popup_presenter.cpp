/*
 * Fills the suggestion popup from its model and ties its two buttons to overridable handlers, with
 * a rewarded ad standing between the claim tap and OnClaimSuccess.
 */
#include "metagame_screens/unlock/tavex_suggest_popup_presenter.hpp"

#include <utility>

#include "metagame_screens/sprite_loading.hpp"

namespace metagame_screens {

TavexSuggestPopupPresenter::TavexSuggestPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logger)),
      gameAssets_(std::move(gameAssets)),
      adService_(std::move(adService)) {}

void TavexSuggestPopupPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  TavexSuggestPopupView& view = RequireView();
  if (auto* claim = view.ButtonClaim()) {
    // The handler is virtual, so the call through this member pointer reaches a subclass's
    // override.
    claim->OnClick().AddListener(this, &TavexSuggestPopupPresenter::OnClaimButtonClicked);
  }
  if (auto* close = view.ButtonClose()) {
    close->OnClick().AddListener(this, &TavexSuggestPopupPresenter::OnCloseButtonClicked);
  }
}

platform::Task<> TavexSuggestPopupPresenter::BindData(
    std::shared_ptr<TavexSuggestPopupModel> model) {
  // The model must not be null, since its name and icon are read from it below.
  popupModel_ = std::move(model);
  TavexSuggestPopupView& view = RequireView();
  if (auto* name = view.ItemName()) name->SetText(popupModel_->ItemName);
  auto icon = LoadSpriteInto(*gameAssets_, popupModel_->ItemIcon, view.ItemIcon());
  // The name is already set at this point, so the text does not wait for the sprite.
  co_await icon;
}

void TavexSuggestPopupPresenter::OnClaimButtonClicked() {
  // The ad can end after the popup is gone, so the callback tests this weak handle before it
  // touches the presenter.
  const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
  adService_->ShowRewardedAd("Suggest", [this, self] {
    if (!self.expired()) OnClaimSuccess();
  });
}

}  // namespace metagame_screens
