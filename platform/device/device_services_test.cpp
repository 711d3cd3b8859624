/*
 * Tests the device services without a real device: locale parsing, the desktop application,
 * reachability and recorded haptics. Inputs are passed in through settings, a lookup function or a
 * fixed answer, so nearly every check is independent of the machine; the exception is the final
 * reachability check, which reads the real interfaces.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/device/reachability.hpp"
#include "platform/device/recorded_haptics.hpp"
#include "platform/device/system_language.hpp"

namespace platform::device {
namespace {

TEST(SystemLanguage, ComesFromTheLocaleWithTheEngineNames) {
  struct Case {
    const char* locale;
    const char* name;
  };
  // The table covers the forms a locale can take: with and without an encoding, a region, a script
  // (zh_Hant_HK) or a modifier (sr_RS@latin). Serbian and Croatian share one name, the plain C and
  // POSIX locales count as English, and a language without an entry of its own, here sw, gives
  // Unknown.
  for (const auto& [locale, name] :
       {Case{"en_US.UTF-8", "English"}, Case{"de_DE", "German"}, Case{"C", "English"},
        Case{"POSIX", "English"}, Case{"zh_CN.UTF-8", "ChineseSimplified"},
        Case{"zh_TW", "ChineseTraditional"}, Case{"zh_Hant_HK", "ChineseTraditional"},
        Case{"sr_RS@latin", "SerboCroatian"}, Case{"hr_HR", "SerboCroatian"},
        Case{"nb_NO", "Norwegian"}, Case{"pt_BR.UTF-8", "Portuguese"}, Case{"hu", "Hungarian"},
        Case{"sw_KE", "Unknown"}}) {
    EXPECT_EQ(SystemLanguageName(SystemLanguageFromLocale(locale)), name) << locale;
  }
  // Precedence, weakest first: LANG, LC_MESSAGES, LC_ALL. Here LC_MESSAGES beats LANG, then LC_ALL
  // beats both, and with nothing set the answer is "C".
  std::map<std::string, std::string> env = {{"LANG", "fr_FR"}, {"LC_MESSAGES", "ja_JP"}};
  // Replaces the process environment. It captures env by reference, so the changes below are seen
  // without building a new lookup.
  auto lookup = [&](const char* n) -> std::optional<std::string> {
    auto it = env.find(n);
    return it == env.end() ? std::nullopt : std::optional(it->second);
  };
  EXPECT_EQ(MessagesLocale(lookup), "ja_JP");
  env["LC_ALL"] = "it_IT";
  EXPECT_EQ(MessagesLocale(lookup), "it_IT");
  env.clear();
  EXPECT_EQ(MessagesLocale(lookup), "C");
}

TEST(DesktopApplication, OpensAddressesDeliversDeepLinksAndQuits) {
  // Captures console output so that the logged address can be checked below.
  ConsoleCapture console;
  ApplicationSettings settings;
  settings.Identifier = "com.example.pets";
  settings.Language = SystemLanguage::German;
  settings.LaunchUrl = "bramblet://start";
  DesktopApplication app(settings);
  EXPECT_EQ(app.Identifier(), "com.example.pets");
  EXPECT_EQ(app.Language(), SystemLanguage::German);
  EXPECT_EQ(app.AbsoluteUrl(), "bramblet://start");

  app.OpenUrl("https://store.example/details?id=com.example.pets");
  EXPECT_EQ(app.OpenedUrls(),
            std::vector<std::string>{"https://store.example/details?id=com.example.pets"});
  EXPECT_TRUE(console.Contains("https://store.example/details?id=com.example.pets"));

  std::vector<std::string> first, second;
  // Declared ahead because the first handler captures it by reference; the real id is filled in
  // once the second handler is registered, before any link arrives.
  IApplication::HandlerId secondId = 0;
  app.AddDeepLinkHandler([&](const std::string& url) {
    first.push_back(url);
    app.RemoveDeepLinkHandler(secondId);  // removing another handler mid-delivery
  });
  secondId = app.AddDeepLinkHandler([&](const std::string& url) { second.push_back(url); });
  app.ActivateDeepLink("bramblet://gift");
  app.ActivateDeepLink("bramblet://again");
  EXPECT_EQ(first, (std::vector<std::string>{"bramblet://gift", "bramblet://again"}));
  // The first handler runs first and removes the second before its turn, so the second misses even
  // the link being delivered. On the next link the same removal finds nothing and is harmless.
  EXPECT_TRUE(second.empty());
  // The launch address has been replaced by the latest link.
  EXPECT_EQ(app.AbsoluteUrl(), "bramblet://again");

  bool quit = false;
  app.SetQuitHandler([&] { quit = true; });
  app.Quit();
  EXPECT_TRUE(quit);
  EXPECT_TRUE(app.QuitRequested());
}

TEST(Reachability, AFixedAnswerWinsOverTheInterfaces) {
  Reachability reachability(NetworkReachability::NotReachable);
  EXPECT_EQ(reachability.InternetReachability(), NetworkReachability::NotReachable);
  reachability.Set(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(reachability.InternetReachability(),
            NetworkReachability::ReachableViaCarrierDataNetwork);
  // With the fixed answer cleared, the result depends on the machine running the test. The
  // interface scan can't report a carrier network, so ruling that out is the one check that holds
  // everywhere.
  reachability.Set(std::nullopt);
  EXPECT_NE(reachability.InternetReachability(),
            NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(RecordedHaptics, PlaysPresetsOnlyWhereSupported) {
  RecordedHaptics haptics(true);
  haptics.PlayPreset(HapticPreset::Selection);
  haptics.PlayPreset(HapticPreset::None);
  haptics.PlayPreset(HapticPreset::SoftImpact);
  // One past SoftImpact, the last preset, to test the upper bound; None tests the lower one.
  haptics.PlayPreset(static_cast<HapticPreset>(9));
  EXPECT_EQ(haptics.Played(), (std::vector{HapticPreset::Selection, HapticPreset::SoftImpact}));
  haptics.SetSupported(false);
  EXPECT_FALSE(haptics.IsSupported());
  haptics.PlayPreset(HapticPreset::Success);
  // Success is dropped while unsupported, and the two earlier presets stay recorded.
  EXPECT_EQ(haptics.Played().size(), 2u);
}

}  // namespace
}  // namespace platform::device
