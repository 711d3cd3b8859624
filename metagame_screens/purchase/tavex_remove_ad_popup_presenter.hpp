#pragma once

#include <memory>
#include <string>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame/services/tavex_iap_services.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame_screens/purchase/tavex_remove_ad_popup_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

// Sells the removal of ads (the feature settings' remove-ads product) through the purchase
// wrapper; a completed purchase removes ads and closes the popup, a failed one leaves it open.
class TavexRemoveAdPopupPresenter
    : public metagame::TavexBasePopupPresenter<TavexRemoveAdPopupView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexRemoveAdPopupView",
                                                              /*isEnableBlur=*/true,
                                                              /*isCloseWhenTapOutside=*/true,
                                                              /*isOverlay=*/false};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, metagame::TavexIapServices,
                         metagame::GameFeaturesSetting, metagame::TavexAdServiceWrapper>;

  TavexRemoveAdPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                              std::shared_ptr<framework::ILogService> logger,
                              std::shared_ptr<metagame::TavexIapServices> iapServices,
                              std::shared_ptr<metagame::GameFeaturesSetting> features,
                              std::shared_ptr<metagame::TavexAdServiceWrapper> adService);

  const std::string& ProductId() const { return features_->IAPConfig().removeAdsProductId; }

  platform::Task<> BindData() override;

 protected:
  void OnViewReady() override;
  virtual void OnClickCloseButton() { CloseView(); }
  void OnRemoveAdsClicked();

 private:
  std::shared_ptr<metagame::TavexIapServices> iapServices_;
  std::shared_ptr<metagame::GameFeaturesSetting> features_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  // A purchase asked for and not yet answered: a second tap buys nothing more.
  bool purchasing_ = false;
};

}  // namespace metagame_screens
