#pragma once

#include <memory>

#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/signals/on_remove_ads_succeed_signal.hpp"
#include "metagame/signals/tavex_on_update_banner_state_signal.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace metagame_screens {

// A remove-ads button shown while a banner is on screen; it opens the remove-ads popup. Its
// content hides whenever the bar is enabled and once ads are removed. Its services come from the
// current scene's container when it is created.
class TavexRemoveAdsBottomBarView : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  virtual void OnClickRemoveAdsButton();

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexRemoveAdsBottomBarView>);

  void OnRemoveAdsSucceed(const metagame::OnRemoveAdsSucceedSignal& signal);
  void OnUpdateBannerState(const metagame::TavexOnUpdateBannerStateSignal& signal);
  void ShowContent(bool shown);

  platform::Ref<platform::GameObject> removeAdsObj;
  platform::Ref<platform::ui::Button> btnRemoveAds;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
};
REFLECT(TavexRemoveAdsBottomBarView, removeAdsObj, btnRemoveAds);

}  // namespace metagame_screens
