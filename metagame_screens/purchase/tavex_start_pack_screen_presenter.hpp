#pragma once

#include <memory>
#include <string>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/blueprints/tavex_misc_param_blueprint.hpp"
#include "metagame/blueprints/tavex_shop_pack_blueprint.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame/services/tavex_iap_services.hpp"
#include "metagame_screens/purchase/tavex_stater_pack_model.hpp"
#include "metagame_screens/purchase/tavex_stater_pack_screen_view.hpp"
#include "platform/core/task.hpp"
#include "platform/device/application.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/helpers/load_image_helper.hpp"
#include "screenflow/views/screen_info_attribute.hpp"
#include "services/purchase/i_iap_services.hpp"

namespace metagame_screens {

// Offers the starter pack: the first pack of this platform with several rewards that includes
// the removal of ads while ads are shown, or leaves it out once they are removed. Buying goes
// through the purchase wrapper, which grants the rewards; the screen then closes and tells the
// model. The policy and terms buttons open the addresses of the misc-parameter table.
class TavexStartPackScreenPresenter
    : public metagame::TavexBaseScreenPresenter<TavexStaterPackScreenView, TavexStaterPackModel> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexStaterPackScreenView"};
  static constexpr const char* RemoveAdsRewardId = "remove_ads";
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         metagame::TavexAdServiceWrapper, metagame::TavexShopPackBlueprint,
                         metagame::TavexIapServices, metagame::TavexMiscParamBlueprint,
                         screenflow::LoadImageHelper, services::IIapServices,
                         platform::device::IApplication>;

  TavexStartPackScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                std::shared_ptr<framework::ILogService> logger,
                                std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
                                std::shared_ptr<metagame::TavexShopPackBlueprint> shopPackBlueprint,
                                std::shared_ptr<metagame::TavexIapServices> tavexIapServices,
                                std::shared_ptr<metagame::TavexMiscParamBlueprint> miscParams,
                                std::shared_ptr<screenflow::LoadImageHelper> loadImageHelper,
                                std::shared_ptr<services::IIapServices> iapServices,
                                std::shared_ptr<platform::device::IApplication> application);

  // The product id offered; empty when no pack fits.
  const std::string& IapPack() const { return iapPack; }

  platform::Task<> BindData(std::shared_ptr<TavexStaterPackModel> model) override;

 protected:
  void OnViewReady() override;
  virtual void OnBuyClick();
  virtual void OnRestore();
  virtual void OnOpenPolicy() { OpenAddress(miscParams_->PolicyAddress); }
  virtual void OnOpenTerm() { OpenAddress(miscParams_->TermsAddress); }

 private:
  // The offered pack; null, after an error line, when none fits.
  const metagame::ShopPackRecord* ChoosePack() const;
  void OpenAddress(const std::string& address);

  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<metagame::TavexShopPackBlueprint> shopPackBlueprint_;
  std::shared_ptr<metagame::TavexIapServices> tavexIapServices_;
  std::shared_ptr<metagame::TavexMiscParamBlueprint> miscParams_;
  std::shared_ptr<screenflow::LoadImageHelper> loadImageHelper_;
  std::shared_ptr<services::IIapServices> iapServices_;
  std::shared_ptr<platform::device::IApplication> application_;
  std::string iapPack;
  // A purchase asked for and not yet answered: a second tap buys nothing more.
  bool purchasing_ = false;
};

}  // namespace metagame_screens
