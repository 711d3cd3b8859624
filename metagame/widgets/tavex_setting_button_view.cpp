/*
 * Runs the settings button, which either opens a settings popup or, as a dropdown, unfolds a list
 * of entries with sound, music and vibration toggles. Awake wires the clicks, closes the list and
 * loads the toggle states; OnDestroy removes the same listeners. Unfold and Fold are coroutines
 * that stagger the entries' scale tweens and set isDropped at their end, which decides the
 * direction of the next click.
 */
#include "metagame/widgets/tavex_setting_button_view.hpp"

#include <algorithm>

#include "framework/di/di_extensions.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace metagame {
namespace {

constexpr double kBackgroundTime = 0.4;
constexpr double kEntryTime = 0.15;
// Shorter than kEntryTime, so an entry starts 0.05 s before the one ahead of it has finished.
constexpr double kEntryDelay = 0.1;

}  // namespace

void TavexSettingButtonView::Awake() {
  auto container = framework::DIExtensions::GetCurrentContainer();
  screens_ = container->Resolve<screenflow::ScreenPresenterRegistry>();
  settings_ = container->Resolve<TavexSettingDataController>();
  if (SettingButton)
    SettingButton->OnClick().AddListener(this, &TavexSettingButtonView::OnClickSetting);
  const auto bind = [this](const platform::Ref<TavexOnOffButton>& toggle,
                           void (TavexSettingButtonView::*handler)()) {
    // A toggle that is not set, or has no button, is skipped, so a prefab may leave some out.
    if (!toggle) return;
    if (platform::ui::Button* button = toggle->Button())
      button->OnClick().AddListener(this, handler);
  };
  bind(SoundButton, &TavexSettingButtonView::OnClickSound);
  bind(MusicButton, &TavexSettingButtonView::OnClickMusic);
  bind(VibrateButton, &TavexSettingButtonView::OnClickVibrate);
  // Folding runs from the last entry to the first. The copy is made once, so a later change to
  // ButtonList would not reach it.
  reverseButtonList.assign(ButtonList.rbegin(), ButtonList.rend());
  CloseWithoutAnimation();
  ShowSettings();
}

void TavexSettingButtonView::OnDestroy() {
  if (SettingButton)
    SettingButton->OnClick().RemoveListener(this, &TavexSettingButtonView::OnClickSetting);
  // Must name the same handlers as the binding in Awake, since a listener is removed by object and
  // method.
  const auto unbind = [this](const platform::Ref<TavexOnOffButton>& toggle,
                             void (TavexSettingButtonView::*handler)()) {
    if (!toggle) return;
    if (platform::ui::Button* button = toggle->Button())
      button->OnClick().RemoveListener(this, handler);
  };
  unbind(SoundButton, &TavexSettingButtonView::OnClickSound);
  unbind(MusicButton, &TavexSettingButtonView::OnClickMusic);
  unbind(VibrateButton, &TavexSettingButtonView::OnClickVibrate);
}

void TavexSettingButtonView::OnClickSetting() {
  if (!IsDropdown) {
    screens_->OpenScreen(SettingPopupPresenter).Forget();
    return;
  }
  // The destroy token ties the delays of either animation to the life of this view.
  if (isDropped) {
    Fold(GetCancellationTokenOnDestroy()).Forget();
  } else {
    Unfold(GetCancellationTokenOnDestroy()).Forget();
  }
}

void TavexSettingButtonView::OnClickSound() {
  // The setting is changed first and then read back, so the toggle shows the controller's state
  // and keeps none of its own.
  settings_->SetSoundOnOff();
  ShowSettings();
}

void TavexSettingButtonView::OnClickMusic() {
  settings_->SetMusicOnOff();
  ShowSettings();
}

void TavexSettingButtonView::OnClickVibrate() {
  settings_->SetVibrationOnOff();
  ShowSettings();
}

void TavexSettingButtonView::CloseWithoutAnimation() {
  isDropped = false;
  // Only y is flattened, as the background unfolds along that axis alone; the entries shrink on
  // all axes.
  if (BG) BG->SetLocalScale({1, 0, 1});
  for (const auto& entry : ButtonList) {
    if (entry) entry->SetLocalScale(platform::Vector3::Zero());
  }
}

void TavexSettingButtonView::ShowSettings() {
  if (SoundButton) SoundButton->SetOnOff(settings_->IsSoundOn());
  if (MusicButton) MusicButton->SetOnOff(settings_->IsMusicOn());
  if (VibrateButton) VibrateButton->SetOnOff(settings_->IsVibrationOn());
}

platform::Task<> TavexSettingButtonView::Unfold(platform::CancellationToken token) {
  // Starts from the closed scales, whatever an earlier animation left behind.
  CloseWithoutAnimation();
  if (BG) {
    platform::tween::LocalScaleYTo(*BG, 1, kBackgroundTime).SetEase(platform::tween::Ease::OutBack);
  }
  // The delay comes before each entry, so three entries start at 0.1, 0.2 and 0.3 s; an empty
  // entry still takes its turn.
  for (const auto& entry : ButtonList) {
    auto wait = platform::Delay(kEntryDelay, platform::DelayType::DeltaTime, token);
    co_await wait;
    // Checked after the wait, because the entry may have been destroyed meanwhile.
    if (entry) {
      platform::tween::LocalScaleTo(*entry, 1, kEntryTime)
          .SetEase(platform::tween::Ease::OutBounce);
    }
  }
  // Reached when the last entry's tween has just started, not when it has finished.
  isDropped = true;
}

platform::Task<> TavexSettingButtonView::Fold(platform::CancellationToken token) {
  if (BG) {
    platform::tween::LocalScaleYTo(*BG, 0, kBackgroundTime).SetEase(platform::tween::Ease::InBack);
  }
  // Here the delay follows each entry: three entries start at 0, 0.1 and 0.2 s, and the list
  // counts as closed at 0.3 s.
  for (const auto& entry : reverseButtonList) {
    if (entry) {
      platform::tween::LocalScaleTo(*entry, 0, kEntryTime).SetEase(platform::tween::Ease::InBack);
    }
    auto wait = platform::Delay(kEntryDelay, platform::DelayType::DeltaTime, token);
    co_await wait;
  }
  isDropped = false;
}

}  // namespace metagame
