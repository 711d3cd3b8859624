/*
 * Declares the model and the presenter of a popup that suggests one item and offers it for a
 * rewarded ad. BindData keeps the shared model and shows it, while the claim handler starts the ad
 * that leads to OnClaimSuccess. The button handlers and the success hook are virtual, so a
 * subclass can change one step without redoing the wiring.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame_screens/unlock/tavex_suggest_popup_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

struct TavexSuggestPopupModel {
  std::string ItemIcon;  // asset address of the icon sprite
  // Put on screen as it stands, with no lookup or translation by the presenter.
  std::string ItemName;
};

// Suggests an item by name and icon; a completed rewarded ad ("Suggest") runs OnClaimSuccess,
// which a game fills in. The popup stays open until Close.
class TavexSuggestPopupPresenter
    : public metagame::TavexBasePopupPresenter<TavexSuggestPopupView, TavexSuggestPopupModel> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexSuggestPopupView",
                                                              /*isEnableBlur=*/true,
                                                              /*isCloseWhenTapOutside=*/true,
                                                              /*isOverlay=*/false};
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::ILogService,
                                          framework::IGameAssets, metagame::TavexAdServiceWrapper>;

  TavexSuggestPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<framework::ILogService> logger,
                             std::shared_ptr<framework::IGameAssets> gameAssets,
                             std::shared_ptr<metagame::TavexAdServiceWrapper> adService);

  platform::Task<> BindData(std::shared_ptr<TavexSuggestPopupModel> model) override;
  // Null until BindData has stored a model. It is the caller's own object, not a copy, so later
  // changes to it show up here but do not refresh the view.
  const std::shared_ptr<TavexSuggestPopupModel>& PopupModel() const { return popupModel_; }

 protected:
  void OnViewReady() override;
  virtual void OnCloseButtonClicked() { CloseView(); }
  virtual void OnClaimButtonClicked();
  // Not reached when the presenter was destroyed before the ad completed.
  virtual void OnClaimSuccess() {}

 private:
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<TavexSuggestPopupModel> popupModel_;
};

}  // namespace metagame_screens
