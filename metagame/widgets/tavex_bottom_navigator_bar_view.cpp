/*
 * Drives the bar from screen signals and tab clicks. OnAwake resolves the services, sets the bar's
 * first state, wires the tabs and selects the default one, and Init then subscribes to the
 * signals. Shown screens and clicks both end in SelectTab, which lights one tab and calls the
 * subclass, while FollowShownScreen slides the bar and switches the banner when visibility
 * changes.
 */
#include "metagame/widgets/tavex_bottom_navigator_bar_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace metagame {

void TavexBottomNavigatorBarView::OnAwake() {
  auto container = framework::DIExtensions::GetCurrentContainer();
  signalBus = container->Resolve<framework::SignalBus>();
  adService_ = container->Resolve<TavexAdServiceWrapper>();
  screenManager = container->Resolve<screenflow::IScreenManager>();
  vibrationService = container->Resolve<IVibrationService>();
  gameFeaturesSetting = container->Resolve<GameFeaturesSetting>();
  audioService = container->Resolve<framework::IAudioService>();
  // Needs the ad service and settings resolved above. isShowingBar starts as true, so a bar that
  // should show neither slides nor touches the banner here.
  FollowShownScreen();
  if (buttonParent) {
    for (BottomBarNavigatorTabButtonView* tab :
         buttonParent->GetGameObject().GetComponentsInChildren<BottomBarNavigatorTabButtonView>()) {
      buttons_.emplace_back(tab);
    }
  }
  // A tab's index is its place among the collected children; RegisterScreens and
  // DefaultActiveIndex must use the same order.
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    BottomBarNavigatorTabButtonView& tab = *buttons_[static_cast<std::size_t>(i)];
    tab.Init();
    if (platform::ui::Button* button = tab.Button()) {
      button->OnClick().AddListener(this, [this, i] { OnClickTab(i); });
    }
  }
  SelectTab(DefaultActiveIndex());
  Init();
}

void TavexBottomNavigatorBarView::Init() {
  subscriptions_.Add(signalBus->Subscribe<OnRemoveAdsSucceedSignal>(
      this, &TavexBottomNavigatorBarView::OnRemoveAdsHandler));
  subscriptions_.Add(signalBus->Subscribe<screenflow::ScreenShowSignal>(
      this, &TavexBottomNavigatorBarView::OnScreenShow));
  subscriptions_.Add(signalBus->Subscribe<screenflow::ScreenCloseSignal>(
      this, &TavexBottomNavigatorBarView::FollowShownScreen));
  RegisterScreens();
}

void TavexBottomNavigatorBarView::OnDestroy() {
  // The bar may go while the scene (and its bus) lives on.
  subscriptions_.Dispose();
  // A tab may be destroyed before the bar, so each reference is checked.
  for (const auto& tab : buttons_) {
    if (tab && tab->Button()) tab->Button()->OnClick().RemoveListener(this);
  }
}

float TavexBottomNavigatorBarView::Height() const {
  // With the default heights this gives 480 only while ads remain and the setting is on, otherwise
  // 250.
  if (adService_->IsRemovedAds() || !gameFeaturesSetting->showBottomBarWithBanner) {
    return NoBannerHeight();
  }
  return HasBannerHeight();
}

void TavexBottomNavigatorBarView::FollowShownScreen() {
  const bool show = IsShouldShowBar();
  // Moving between two screens that both show the bar starts no new slide.
  if (show == isShowingBar) return;
  isShowingBar = show;
  SlideTo(show ? Height() : HiddenHeight(), 0.5)
      .SetEase(show ? platform::tween::Ease::OutBack : platform::tween::Ease::InBack)
      .SetUpdate(true);
  OnChangeBarState(show);
}

platform::tween::Tween TavexBottomNavigatorBarView::SlideTo(float height, double duration) {
  auto* rect = dynamic_cast<platform::RectTransform*>(&GetTransform());
  if (rect == nullptr) return {};
  // A slide still running would write the same size, so it ends before the new one starts.
  platform::tween::Kill(*rect);
  return platform::tween::SizeDeltaTo(*rect, {0, height}, duration);
}

void TavexBottomNavigatorBarView::OnScreenShow() {
  const std::shared_ptr<screenflow::IScreenPresenter> current =
      screenManager->CurrentActiveScreen().Value();
  const screenflow::PresenterClass* cls = current ? current->Class() : nullptr;
  ScreenTabs& tabs = AllcurrentScreen();
  const auto found = tabs.find(cls);
  // Set before FollowShownScreen, so an overridden IsShouldShowBar already sees the new index. A
  // screen without a tab keeps the old index and the old lit tab.
  if (found != tabs.end()) CurrentActiveIndex = found->second;
  FollowShownScreen();
  if (found != tabs.end()) SelectTab(CurrentActiveIndex);
}

void TavexBottomNavigatorBarView::SelectTab(int index) {
  CurrentActiveIndex = index;
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    // An index that matches no tab, such as -1, leaves them all unlit.
    if (auto& tab = buttons_[static_cast<std::size_t>(i)]) tab->SetActive(i == index);
  }
  if (IsFirstTimeOpenDefaultTab) {
    IsFirstTimeOpenDefaultTab = false;
    return;
  }
  OnCLickButton(index);
}

void TavexBottomNavigatorBarView::OnClickTab(int index) {
  SelectTab(index);
  // Feedback belongs to clicks alone; a tab selected by a shown screen stays silent.
  vibrationService->PlayPresetType(gameFeaturesSetting->vibrationPresetType);
  if (!gameFeaturesSetting->clickButtonSound.empty()) {
    audioService->PlaySound(gameFeaturesSetting->clickButtonSound, false, 1.0f);
  }
}

void TavexBottomNavigatorBarView::OnChangeBarState(bool isActive) {
  // When bar and banner share the screen, the bar makes room by its height and leaves the banner
  // alone.
  if (gameFeaturesSetting->showBottomBarWithBanner) return;
  if (isActive) {
    adService_->HideBannerAd();
  } else {
    adService_->ShowBannerAd(320, 50);
  }
}

void TavexBottomNavigatorBarView::OnRemoveAdsHandler() {
  // A hidden bar stays hidden; it comes out at the new height when its screen shows it.
  if (!isShowingBar) return;
  SlideTo(Height(), 0.3);
}

}  // namespace metagame
