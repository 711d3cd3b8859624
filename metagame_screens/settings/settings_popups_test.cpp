/*
 * Clicks through the two settings popups in a started meta-game and compares the stored settings
 * with what the buttons show. The on/off and sliding popups are opened through the screen manager,
 * and one test instead reaches the on/off popup through the settings button placed in the scene.
 * After a click that opens or closes a popup, the loop is run before the result is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "metagame/widgets/tavex_setting_button_view.hpp"
#include "metagame_screens/settings/tavex_blend_button_setting_popup_presenter.hpp"
#include "metagame_screens/settings/tavex_setting_popup_presenter.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"

namespace metagame_screens {
namespace {

class SettingsPopupsTest : public testing::TemplateScreensTest {
 protected:
  // Boots the project, lists the presenters and starts the records before a test body runs, so
  // Settings() and the screen manager resolve from the first line.
  SettingsPopupsTest() { Start(); }
  metagame::TavexSettingDataController& Settings() {
    return *Resolve<metagame::TavexSettingDataController>();
  }
};

TEST_F(SettingsPopupsTest, EachToggleFlipsItsSettingAndTheButtonsFollowWithoutTemplateClicks) {
  auto popup = Finish(Manager().OpenScreen<TavexSettingPopupPresenter>());
  TavexSettingPopupView& view = *popup->View();
  ASSERT_TRUE(view.SoundButton->IsOn());
  Press(*view.SoundButton->Button());
  EXPECT_FALSE(Settings().IsSoundOn());
  EXPECT_FALSE(view.SoundButton->IsOn());
  Press(*view.SoundButton->Button());
  EXPECT_TRUE(view.SoundButton->IsOn());
  Press(*view.VibrationButton->Button());
  EXPECT_FALSE(Settings().IsVibrationOn());
  EXPECT_FALSE(view.VibrationButton->IsOn());
  EXPECT_TRUE(analytics->events.empty());  // no "ButtonClick" from this popup

  Press(*view.CloseButton);
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(popup));
}

TEST_F(SettingsPopupsTest, TheSettingsButtonOutsideDropDownModeOpensTheOnOffPopup) {
  platform::GameObject& button = Place("TavexSettingButton");
  platform::Json fields = {{"IsDropdown", false}};
  // Sets the field through the component's registered reader, before the press, so that the click
  // already finds drop-down mode off.
  engine.Components()
      .Find("TavexSettingButtonView")
      ->readFields(fields, *button.GetComponent<metagame::TavexSettingButtonView>());
  Press(
      *button.GetTransform().Find("Setting")->GetGameObject().GetComponent<platform::ui::Button>());
  loop.RunFor(1);
  auto current = Manager().CurrentActiveScreen().Value();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Class()->name, "TavexSettingPopupPresenter");
}

TEST_F(SettingsPopupsTest, TheSlidingPopupShowsTheStoredStateAndClosesOncePerPress) {
  auto music = Resolve<framework::SoundSetting>();
  // The first press takes 0.4 to 0 and the second gives 1, not 0.4: switching back on does not
  // restore the earlier volume.
  music->MusicValue.SetValue(0.4f);  // counts as on
  auto popup = Finish(Manager().OpenScreen<TavexBlendButtonSettingPopupPresenter>());
  Press(*popup->View()->BtnMusic->Button());
  EXPECT_EQ(music->MusicValue.Value(), 0);
  loop.RunFor(0.6);
  Press(*popup->View()->BtnMusic->Button());
  EXPECT_EQ(music->MusicValue.Value(), 1);
  Press(*popup->View()->BtnClose);
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(popup));

  RecordSignals();  // the Close listener is bound once, not once per opening
  popup = Finish(Manager().OpenScreen<TavexBlendButtonSettingPopupPresenter>());
  Press(*popup->View()->BtnClose);
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(popup));
  // Recording began after the first popup had closed, so one entry stands for the second closing
  // alone.
  EXPECT_EQ(std::count(screenflow::testkit::journal.begin(), screenflow::testkit::journal.end(),
                       "close TavexBlendButtonSettingPopupPresenter"),
            1);
}

}  // namespace
}  // namespace metagame_screens
