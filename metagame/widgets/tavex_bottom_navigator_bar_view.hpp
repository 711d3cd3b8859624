#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/audio/i_audio_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/feedback/i_vibration_service.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame/signals/on_remove_ads_succeed_signal.hpp"
#include "metagame/widgets/bottom_bar_navigator_tab_button_view.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tween_handle.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/screens/presenter_class.hpp"
#include "screenflow/signals/screen_close_signal.hpp"
#include "screenflow/signals/screen_show_signal.hpp"

namespace metagame {

// A tab bar at the bottom of the screen (on a rectangle anchored there): it follows the shown
// screen, slides in and out on unscaled time, lights the tab of the current screen, makes way
// for the banner and hands tab clicks to its subclass, which maps screens to tabs and opens them.
class TavexBottomNavigatorBarView : public platform::Component {
 public:
  using ScreenTabs = std::unordered_map<const screenflow::PresenterClass*, int>;

  bool IsShowingBar() const noexcept { return isShowingBar; }
  const std::vector<platform::Ref<BottomBarNavigatorTabButtonView>>& Buttons() const {
    return buttons_;
  }

  void Awake() override { OnAwake(); }
  void OnDestroy() override;

 protected:
  // The presenter classes of the tabs' screens, with their tab index; filled by RegisterScreens.
  virtual ScreenTabs& AllcurrentScreen() { return allcurrentScreen_; }
  virtual void Init();
  virtual void RegisterScreens() = 0;
  virtual void OnChangeBarState(bool isActive);
  virtual void OnRemoveAdsHandler();
  // Resolves the services, follows the shown screen, collects and selects the tabs, then Init.
  virtual void OnAwake();
  virtual void OnCLickButton(int index) = 0;
  virtual int DefaultActiveIndex() const = 0;
  virtual float HasBannerHeight() const { return 480; }
  virtual float NoBannerHeight() const { return 250; }
  virtual float HiddenHeight() const { return -200; }
  virtual bool IsShouldShowBar() = 0;

  int CurrentActiveIndex = -1;
  bool IsFirstTimeOpenDefaultTab = true;
  std::shared_ptr<framework::SignalBus> signalBus;
  std::shared_ptr<screenflow::IScreenManager> screenManager;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexBottomNavigatorBarView>);

  float Height() const;
  void FollowShownScreen();
  void OnScreenShow();
  void SelectTab(int index);
  void OnClickTab(int index);
  platform::tween::Tween SlideTo(float height, double duration);

  platform::Ref<platform::Transform> buttonParent;
  std::vector<platform::Ref<BottomBarNavigatorTabButtonView>> buttons_;
  bool isShowingBar = true;
  ScreenTabs allcurrentScreen_;
  platform::CompositeDisposable subscriptions_;
  std::shared_ptr<TavexAdServiceWrapper> adService_;
  std::shared_ptr<IVibrationService> vibrationService;
  std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting;
  std::shared_ptr<framework::IAudioService> audioService;
};

REFLECT(TavexBottomNavigatorBarView, buttonParent);

}  // namespace metagame
