/*
 * Checks loading against real files in a scratch folder, and the parsing of mode names. The
 * console is captured because bad input shows only as a message and an unchanged default.
 */
#include "platform/sdk/simulation_settings.hpp"

#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/sdk/testing/scratch_dir.hpp"

namespace platform::sdk {
namespace {

// Mixes good and bad values in one file to show that they are judged separately: "off", 0.25 and
// "EUR" are taken, while -1 and the text "yes" are refused.
TEST(SimulationSettings, ReadsTheDataFolderFileAndKeepsDefaultsForBadValues) {
  ScratchDir dir;
  ConsoleCapture console;
  dir.Write("sdk_simulation.json", R"({"ads": "off", "ad_load_seconds": 0.25,
      "ad_show_seconds": -1, "consent_form_required": "yes", "ad_currency": "EUR"})");
  const auto settings = SimulationSettings::Load(dir.Path());
  EXPECT_EQ(settings.dataDir, dir.Path());
  EXPECT_EQ(settings.ads, AdsMode::Off);
  EXPECT_DOUBLE_EQ(settings.adLoadSeconds, 0.25);
  // Compared with a fresh struct, so the check still holds if the default changes.
  EXPECT_DOUBLE_EQ(settings.adShowSeconds, SimulationSettings{}.adShowSeconds);
  EXPECT_FALSE(settings.consentFormRequired);
  EXPECT_EQ(settings.adCurrency, "EUR");
  EXPECT_TRUE(console.Contains("\"ad_show_seconds\" must be a number >= 0"));
  EXPECT_TRUE(console.Contains("\"consent_form_required\" must be true or false"));
}

TEST(SimulationSettings, AbsentOrMalformedFileGivesThePlayableDefaults) {
  ScratchDir dir;
  ConsoleCapture console;
  // The first pass finds no file and the second a truncated one; both must give the same defaults.
  for (bool malformed : {false, true}) {
    if (malformed) dir.Write("sdk_simulation.json", R"({"ads": )");
    const auto settings = SimulationSettings::Load(dir.Path());
    EXPECT_EQ(settings.ads, AdsMode::Fill);
    EXPECT_DOUBLE_EQ(settings.adLoadSeconds, 1.0);
    EXPECT_DOUBLE_EQ(settings.adShowSeconds, 3.0);
    EXPECT_FALSE(settings.consentFormRequired);
  }
  EXPECT_TRUE(console.Contains("sdk_simulation.json: malformed JSON"));
}

TEST(SimulationSettings, AdsModeFromText) {
  EXPECT_EQ(ParseAdsMode("fill"), AdsMode::Fill);
  EXPECT_EQ(ParseAdsMode("off"), AdsMode::Off);
  EXPECT_EQ(ParseAdsMode("fail"), AdsMode::Fail);
  EXPECT_EQ(ParseAdsMode("Off"), std::nullopt);
}

}  // namespace
}  // namespace platform::sdk
