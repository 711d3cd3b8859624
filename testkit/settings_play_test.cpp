// The settings popup, played from the home's top bar: a switch is heard at once, stored, and
// still off after a restart.

#include <gtest/gtest.h>

#include "metagame/controllers/tavex_setting_data_controller.hpp"
#include "platform/media/audio/sound_manager.hpp"
#include "testkit/testing/driver_fixture.hpp"

namespace testkit {
namespace {

class SettingsPlayTest : public testing::DriverTest {
 protected:
  // Both helpers resolve at each call, so a check after Restart asks the game then running and not
  // an object kept from before it.
  std::shared_ptr<platform::media::SoundManager> Sounds() {
    return game->Resolve<platform::media::SoundManager>();
  }
  std::shared_ptr<metagame::TavexSettingDataController> Settings() {
    return game->Resolve<metagame::TavexSettingDataController>();
  }
};

TEST_F(SettingsPlayTest, MusicSwitchedOffIsSilentStoredAndStillOffAfterARestart) {
  PlayerDriver& play = Play();
  Adopt();
  // The button toggles, so the test must start from on; otherwise the tap below would switch the
  // music on.
  ASSERT_TRUE(Settings()->IsMusicOn());
  play.Tap(UiTarget::Text("Settings"));
  play.WaitForScreen("SettingPopupView");
  play.Tap(UiTarget::Path("BtnMusicRow/BtnMusic"));
  // Read with no wait in between: the setting and the volume must have changed by the time Tap
  // returns.
  EXPECT_FALSE(Settings()->IsMusicOn());
  EXPECT_EQ(Sounds()->MusicVolume(), 0);
  EXPECT_EQ(Sounds()->SoundVolume(), 1) << "only the music";
  play.Tap(UiTarget::Path("Panel/BtnClose"));
  play.WaitUntil("the settings to close", [&] { return play.OpenPopups().empty(); });

  play.Restart();
  // Checked before the home state is waited for, so the stored choice must already apply this
  // early in the start.
  EXPECT_FALSE(Settings()->IsMusicOn());
  EXPECT_EQ(Sounds()->MusicVolume(), 0);
  play.WaitForState("GameHomeState");
  play.Tap(UiTarget::Text("Settings"));
  play.WaitForScreen("SettingPopupView");
  // The same button now starts from the restored off, so one tap must bring the music back.
  play.Tap(UiTarget::Path("BtnMusicRow/BtnMusic"));
  EXPECT_TRUE(Settings()->IsMusicOn());
  EXPECT_EQ(Sounds()->MusicVolume(), 1);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace testkit
