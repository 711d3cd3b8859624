#pragma once

#include <memory>
#include <vector>

#include "metagame/controllers/tavex_setting_data_controller.hpp"
#include "metagame/ui/tavex_on_off_button.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"

namespace metagame {

// The settings button of a screen: it opens the settings popup, or (IsDropdown) unfolds and folds
// a drop-down of the sound, music and vibration toggles. The drop-down runs on scaled time.
class TavexSettingButtonView : public platform::Component {
 public:
  // The popup it opens, by its name among the listed presenter classes.
  static constexpr std::string_view SettingPopupPresenter = "TavexSettingPopupPresenter";

  bool IsDropped() const noexcept { return isDropped; }

  void Awake() override;
  void OnDestroy() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexSettingButtonView>);

  void OnClickSetting();
  void OnClickSound();
  void OnClickMusic();
  void OnClickVibrate();
  // Closed at once: the background flat, every entry at scale zero.
  void CloseWithoutAnimation();
  void ShowSettings();
  platform::Task<> Unfold(platform::CancellationToken token);
  platform::Task<> Fold(platform::CancellationToken token);

  platform::Ref<TavexOnOffButton> MusicButton;
  platform::Ref<TavexOnOffButton> SoundButton;
  platform::Ref<TavexOnOffButton> VibrateButton;
  platform::Ref<platform::ui::Button> SettingButton;
  bool IsDropdown = false;
  platform::Ref<platform::RectTransform> BG;
  std::vector<platform::Ref<platform::RectTransform>> ButtonList;

  bool isDropped = false;
  std::vector<platform::Ref<platform::RectTransform>> reverseButtonList;
  std::shared_ptr<screenflow::ScreenPresenterRegistry> screens_;
  std::shared_ptr<TavexSettingDataController> settings_;
};

REFLECT(TavexSettingButtonView, MusicButton, SoundButton, VibrateButton, SettingButton, IsDropdown,
        BG, ButtonList);

}  // namespace metagame
