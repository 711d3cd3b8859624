#include <gtest/gtest.h>

#include "metagame/testing/tavex_ui_test.hpp"
#include "platform/core/console.hpp"

namespace metagame {
namespace {

class TavexUiContentTest : public testing::TavexUiTest {
 protected:
  TavexUiContentTest() { Boot(); }
};

TEST_F(TavexUiContentTest, EveryMetaGamePrefabLoadsAndWakesWithoutAnErrorLine) {
  platform::ConsoleCapture console;
  for (const char* key :
       {"BreakAdsPopupView", "TavexToast", "TavexFlyingAnimationItem", "TavexCurrencyCoin",
        "TavexBlendButton", "TavexOnOffButton", "TavexSettingButton", "TavexLuckyBar",
        "TavexStarRate", "HighlightOverlay"}) {
    SCOPED_TRACE(key);
    platform::storage::AssetHandle handle = catalogue->LoadAsset(key);
    handle.WaitForCompletion();
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    // The counter and the settings button wake only with the controllers, the view only through
    // the screen manager (which gives it its sequences): their own tests place them.
    const std::string_view name = key;
    if (name == "TavexCurrencyCoin" || name == "BreakAdsPopupView" ||
        name == "TavexSettingButton") {
      continue;
    }
    Place(key);
  }
  Step(2);
  EXPECT_TRUE(console.Texts(platform::LogLevel::Error).empty());
  EXPECT_TRUE(console.Texts(platform::LogLevel::Warning).empty());
}

}  // namespace
}  // namespace metagame
