/*
 * Exercises the flags component on instances of a prefab built from JSON, so the picture list and
 * Awake are covered along with the lookups. Scripted draws pin down exact random picks, and a
 * seeded source then checks the overall proportions.
 */
#include "metagame/ui/flags/country_flags.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/ui/ui_components.hpp"

namespace metagame {
namespace {

// Registers the UI components and CountryFlags before a test runs, because Make's prefab names its
// component by class. The random source is shared with the objects made, so a test can script
// draws after calling Make.
class CountryFlagsTest : public ::testing::Test {
 protected:
  CountryFlagsTest() {
    platform::ui::RegisterComponents(engine.Components());
    engine.Components().Register<CountryFlags>();
  }

  // A flags object with pictures of these names, made on `random` and `device`.
  CountryFlags& Make(const std::vector<std::string>& names) {
    platform::Json sprites = platform::Json::array();
    for (const auto& name : names) sprites.push_back({{"name", name}, {"texture", name + ".png"}});
    // The fixture holds the prefab, so it stays alive after Make returns.
    prefabs.push_back(platform::Prefab::FromJson(
        engine,
        {{"name", "CountryFlags"},
         {"components", {{{"class", "CountryFlags"}, {"fields", {{"listFlagSpite", sprites}}}}}}},
        "CountryFlags"));
    auto& flags = *platform::Instantiate(prefabs.back()->Root()).GetComponent<CountryFlags>();
    // Instantiate has already run Awake here, which works because Init needs neither dependency.
    // The device is null unless a test sets it before calling Make.
    flags.Construct(random, device);
    return flags;
  }
  // A null flag becomes "none", so a missing sprite shows up as a failed comparison instead of a
  // null dereference.
  static std::string Name(const CountryFlags::Sprite& flag) { return flag ? flag->name : "none"; }

  // Declared before the engine built on it; destruction runs in reverse, so the prefabs go first
  // and the loop last.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  std::shared_ptr<platform::ScriptedRandom> random = std::make_shared<platform::ScriptedRandom>();
  std::shared_ptr<platform::device::DesktopApplication> device;
  std::vector<std::shared_ptr<platform::Prefab>> prefabs;
};

TEST_F(CountryFlagsTest, LooksFlagsUpByCodeAndFallsBackToUs) {
  CountryFlags& flags = Make({"vn", "us", "jp", "fr"});
  EXPECT_EQ(flags.listCountryCode, (std::vector<std::string>{"vn", "us", "jp", "fr"}));
  // The last three cases reach the default by different ways: an empty code, a code without a
  // picture, and a code in the wrong case.
  for (const auto& [code, flag] : std::vector<std::pair<std::string, std::string>>{
           {"jp", "jp"}, {"fr", "fr"}, {"", "us"}, {"kr", "us"}, {"JP", "us"}}) {
    EXPECT_EQ(Name(flags.GetFlag(code)), flag) << code;
  }
}

// A repeated picture and a set without "us" still give every lookup a flag.
TEST_F(CountryFlagsTest, RepeatedPicturesAreSkippedAndWithoutUsTheFirstFlagIsTheDefault) {
  platform::ConsoleCapture console;
  CountryFlags& repeated = Make({"us", "jp", "jp"});
  EXPECT_EQ(repeated.listCountryCode, (std::vector<std::string>{"us", "jp"}));
  EXPECT_EQ(repeated.dictFlags.at("jp")->texture, "jp.png");
  EXPECT_TRUE(console.Contains("CountryFlags: a second flag named 'jp' is skipped"));

  CountryFlags& noUs = Make({"vn", "jp"});
  EXPECT_EQ(Name(noUs.GetFlag("")), "vn");
  EXPECT_EQ(Name(noUs.GetFlag("kr")), "vn");
  EXPECT_TRUE(console.Contains("CountryFlags: no flag named 'us'; 'vn' is the default"));
}

TEST_F(CountryFlagsTest, RandomFlagsComeMostlyFromThePreferredCountries) {
  CountryFlags& flags = Make({"us", "vn", "jp", "fr"});
  std::string code;
  // Below 85 a preferred country ("kr", index 1, has no picture); from 85 any flag's code.
  *random = {84, 1, 85, 3, 0, 3};
  // Draw 84 is the highest that picks the preferred list, and 85 the lowest that picks the loaded
  // flags.
  EXPECT_EQ(Name(flags.GetRandomFlag(code)), "us");
  EXPECT_EQ(code, "kr");
  EXPECT_EQ(Name(flags.GetRandomFlag(code)), "fr");
  EXPECT_EQ(code, "fr");
  // Index 3 is "jp" in the preferred list but "fr" among the loaded flags, so this result and the
  // one before it tell the two pools apart.
  EXPECT_EQ(Name(flags.GetRandomFlag(code)), "jp");
  EXPECT_EQ(code, "jp");
  *random = {1};
  // This overload makes no pool draw, so one scripted value is enough: index 1 of the loaded
  // flags.
  EXPECT_EQ(Name(flags.GetRandomFlag()), "vn");

  // Over many draws: 85 % preferred, plus the preferred share (3 of 4 codes) of the other 15 %.
  auto seeded = std::make_shared<platform::SeededRandom>(7);
  // Swaps the random source on the same object; the flag maps stay as Awake built them.
  flags.Construct(seeded, device);
  int preferred = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    flags.GetRandomFlag(code);
    // Counts the drawn code, not the returned flag, since a preferred code without a picture
    // returns the "us" flag. The list has no repeats, so a draw adds at most 1.
    for (auto p : CountryFlags::ListPreferCountry) preferred += code == p;
  }
  // The expected share is 0.85 + 0.1125 = 0.9625. The standard deviation over 20000 draws is about
  // 0.0013, so the 0.01 tolerance leaves wide room.
  EXPECT_NEAR(preferred / double(kDraws), 0.85 + 0.15 * 3 / 4, 0.01);
}

TEST_F(CountryFlagsTest, TheDeviceFlagFollowsTheDeviceLanguage) {
  for (const auto& [language, flag] :
       std::vector<std::pair<platform::device::SystemLanguage, std::string>>{
           {platform::device::SystemLanguage::Japanese, "jp"},
           {platform::device::SystemLanguage::Icelandic, "us"}}) {
    platform::device::ApplicationSettings settings;
    settings.Language = language;
    // Must be set before Make, which passes it to Construct; assigning it afterwards would not
    // reach the component.
    device = std::make_shared<platform::device::DesktopApplication>(settings);
    EXPECT_EQ(Name(Make({"us", "jp"}).GetLocalDeviceFlagByDeviceLang()), flag);
  }
}

TEST_F(CountryFlagsTest, AFlagFitsAnImageOfItsWidthInFourToThree) {
  CountryFlags& flags = Make({"us"});
  // A Rect transform is needed, because ApplyFlagToImage skips the resize without one.
  auto& object = engine.CreateGameObject("Flag", nullptr, platform::TransformKind::Rect);
  auto& image = object.AddComponent<platform::ui::Image>();
  // Starts at 3:1, so the expected 120 by 90 shows that the height was replaced and the width
  // kept.
  image.GetRectTransform()->SetSizeDelta({120, 40});
  CountryFlags::ApplyFlagToImage(image, flags.GetFlag("us"));
  EXPECT_EQ(Name(image.GetSprite()), "us");
  EXPECT_EQ(image.GetRectTransform()->GetRect().Size(), platform::Vector2(120, 90));
}

}  // namespace
}  // namespace metagame
