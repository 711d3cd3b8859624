/*
 * Runs the loaders on a fixed content folder, covering assets that load, assets that are missing,
 * paths that leave the folder and malformed JSON.
 */
#include "platform/storage/resources.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/storage/content_path.hpp"

namespace platform::storage {
namespace {

struct Flags {
  bool enabled = false;
  int count = 0;
};
// The JSON library finds this function by argument-dependent lookup when the test calls
// get<Flags>(). An absent key gives the default.
void from_json(const nlohmann::json& j, Flags& f) {
  f.enabled = j.value("enabled", false);
  f.count = j.value("count", 0);
}

const std::filesystem::path kRoot =
    std::filesystem::path(BRAMBLET_TESTDATA_DIR) / "testdata/content/Resources";

TEST(Resources, LoadsTextSettingsAndPrefabsByPath) {
  Resources resources(kRoot);
  EXPECT_EQ(resources.LoadText("BlueprintData/Gameplay/LevelData"), "Id,Name\n1,First\n");
  EXPECT_EQ(resources.LoadText("Notes"), "plain text\n");
  auto settings = resources.LoadSettings("GameConfigs/FeatureFlags");
  ASSERT_TRUE(settings);
  const auto flags = settings->get<Flags>();
  EXPECT_TRUE(flags.enabled);
  EXPECT_EQ(flags.count, 3);
  // A settings asset is also a text asset.
  EXPECT_TRUE(resources.LoadText("GameConfigs/FeatureFlags"));
  auto prefab = resources.LoadPrefab("EventSystem");
  ASSERT_TRUE(prefab);
  EXPECT_EQ((*prefab)["name"], "EventSystem");
}

TEST(Resources, MissingAssetsGiveNothingAndEscapesAreRefused) {
  Resources resources(kRoot);
  EXPECT_FALSE(resources.LoadText("GameConfigs/Nope"));
  // This name exists as a prefab and the next one as settings; each loader looks for its own
  // extension, so both count as missing.
  EXPECT_FALSE(resources.LoadSettings("EventSystem"));
  EXPECT_FALSE(resources.LoadPrefab("GameConfigs/FeatureFlags"));
  EXPECT_FALSE(resources.LoadText("GameConfigs"));  // a folder is no asset
  EXPECT_THROW(resources.LoadText("../outside"), PathEscapeError);
  // Joining an absolute path to the root with the / operator would discard the root, so this form
  // needs its own check.
  EXPECT_THROW(resources.LoadSettings("/etc/hostname"), PathEscapeError);
  try {
    resources.LoadSettings("GameConfigs/Broken");
    ADD_FAILURE() << "malformed settings read";
  } catch (const std::runtime_error& e) {
    // Compares just the start of the message, since the rest is the JSON library's wording.
    EXPECT_TRUE(std::string(e.what()).starts_with(
        (resources.Root() / "GameConfigs/Broken.json").string() + ": malformed JSON"))
        << e.what();
  }
}

}  // namespace
}  // namespace platform::storage
