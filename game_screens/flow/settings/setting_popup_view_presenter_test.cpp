/*
 * Tests the settings popup and the CloseUI component by pressing real buttons and reading back
 * what changed. The fixture builds on the game flow test and adds an audio service on its own
 * sound manager, so that a switch can be checked by the volume it leaves. User data is loaded
 * before a test body runs, because the popup draws its switches from the stored settings.
 */
#include "game_screens/flow/settings/setting_popup_view_presenter.hpp"

#include <gtest/gtest.h>

#include "framework/audio/audio_service.hpp"
#include "framework/data/i_handle_user_data_services.hpp"
#include "game_screens/flow/settings/close_ui.hpp"
#include "game_screens/testing/game_flow_test.hpp"
#include "metagame/data/tavex_user_setting_data.hpp"
#include "metagame/data/user_data_manager.hpp"
#include "metagame/ui/tavex_ui_components.hpp"
#include "metagame_screens/testing/press.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/audio/sound_manager.hpp"

namespace game_screens::flow {
namespace {

using metagame_screens::testing::Press;

// The destructor disposes the audio service while the members it was built from still exist, as
// members are destroyed only after the destructor body.
class SettingPopupTest : public testkit::GameFlowTest {
 protected:
  SettingPopupTest() {
    metagame::RegisterTavexUIComponents(engine.Components());
    audio->Initialize();
    Finish(Resolve<metagame::UserDataManager>()->LoadUserData());
  }
  ~SettingPopupTest() override { audio->Dispose(); }

  std::shared_ptr<SettingPopupViewPresenter> Open() {
    return Finish(Manager().OpenScreen<SettingPopupViewPresenter>());
  }
  bool IsOpen(const SettingPopupViewPresenter& popup) const {
    return popup.ScreenStatus() == screenflow::ScreenStatus::Opened;
  }
  static void Toggle(const platform::Ref<metagame::TavexBlendButton>& toggle) {
    Press(*toggle->Button());
  }
  // The slider's end each switch shows: 1 on, 0 off.
  static std::string Shown(const SettingPopupView& view) {
    // Reads the slider instead of the setting, so the result is what the player sees. The middle,
    // 0.5, counts as off.
    auto end = [](const platform::Ref<metagame::TavexBlendButton>& toggle) {
      return toggle->GetGameObject().GetComponentInChildren<platform::ui::Slider>()->Value() > 0.5f
                 ? "on"
                 : "off";
    };
    return std::string("music ") + end(view.BtnMusic) + ", sound " + end(view.BtnSound) +
           ", vibration " + end(view.BtnVibration);
  }

  // Must stay declared above audio: members are initialized in declaration order, and audio's
  // initializer passes this pointer on.
  std::shared_ptr<platform::media::SoundManager> sounds =
      std::make_shared<platform::media::SoundManager>(loop);
  std::shared_ptr<framework::AudioService> audio = std::make_shared<framework::AudioService>(
      Resolve<framework::SignalBus>(), Resolve<framework::SoundSetting>(),
      Resolve<framework::IGameAssets>(), Resolve<framework::ObjectPoolManager>(),
      Resolve<framework::ILogService>(), sounds);
};

TEST_F(SettingPopupTest, EachSwitchIsHeardAtOnceShownAtTheNextOpeningAndStored) {
  auto popup = Open();
  SettingPopupView& view = *popup->View();
  EXPECT_EQ(Shown(view), "music on, sound on, vibration on");

  Toggle(view.BtnMusic);
  // Only the music switch has been pressed so far, so the sound volume must still be 1; this
  // catches a switch wired to the wrong setting.
  EXPECT_EQ(sounds->MusicVolume(), 0);
  EXPECT_EQ(sounds->SoundVolume(), 1);
  Toggle(view.BtnSound);
  Toggle(view.BtnVibration);
  EXPECT_EQ(sounds->SoundVolume(), 0);
  EXPECT_FALSE(Resolve<metagame::TavexSettingDataController>()->IsVibrationOn());

  Press(*view.BtnClose);
  loop.RunFor(0.5);
  // The view reference from the first opening is read again below, so the test relies on both
  // openings using the same view object.
  Open();
  EXPECT_EQ(Shown(view), "music off, sound off, vibration off");

  Finish(Resolve<framework::IHandleUserDataServices>()->SaveAll());
  const auto stored = platform::Json::parse(meta.prefs->GetString("LD-SoundSetting", "{}"));
  EXPECT_EQ(stored.dump(), R"({"MusicValue":{"Value":0.0},"SoundValue":{"Value":0.0}})");
  const auto settings =
      platform::Json::parse(meta.prefs->GetString("LD-TavexUserSettingData", "{}"));
  // The fallback is true, so a vibration setting that was never stored fails the check instead of
  // passing as off.
  EXPECT_EQ(settings.value("IsVibrationEnable", true), false) << settings.dump();
}

TEST_F(SettingPopupTest, CloseRequestsOneExitInterstitialAndClosesOnceAtEveryOpening) {
  // Three rounds show that reopening does not pile up close listeners: a second listener would
  // record a second "inter BtnExit" for one press.
  for (int opening = 0; opening < 3; ++opening) {
    auto popup = Open();
    // Cleared after opening, so the list compared below holds only the calls made by the press.
    meta.ads->calls.clear();
    Press(*popup->View()->BtnClose);
    EXPECT_EQ(meta.ads->calls, std::vector<std::string>{"inter BtnExit"});
    EXPECT_FALSE(IsOpen(*popup));
    loop.RunFor(0.5);
  }
}

TEST_F(SettingPopupTest, CloseUIHidesItsObjectsOnTheFirstPressAndShowsThemOnTheSecond) {
  // The button sits on the root and the two objects it hides are its children, so the button
  // itself stays active for the second press.
  const platform::Json tree = {
      {"name", "TopBar"},
      {"rect", platform::Json::object()},
      {"components",
       {{{"class", "Image"}},
        {{"class", "Button"}},
        {{"class", "CloseUI"},
         {"fields", {{"buttonClose", "."}, {"objectsToClose", {"Coins", "Gems"}}}}}}},
      {"children", {{{"name", "Coins"}}, {{"name", "Gems"}}}}};
  auto prefab = platform::Prefab::FromJson(engine, tree, "TopBar");
  platform::GameObject& bar = platform::Instantiate(prefab->Root(), Canvas().RootUIShowTransform());
  Step();
  auto shown = [&] {
    return std::string(bar.GetTransform().Find("Coins")->GetGameObject().ActiveSelf() ? "C" : "") +
           (bar.GetTransform().Find("Gems")->GetGameObject().ActiveSelf() ? "G" : "");
  };
  Press(*bar.GetComponent<platform::ui::Button>());
  EXPECT_EQ(shown(), "");
  Press(*bar.GetComponent<platform::ui::Button>());
  EXPECT_EQ(shown(), "CG");
}

}  // namespace
}  // namespace game_screens::flow
