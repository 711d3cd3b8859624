/*
 * Checks the index of typed sub-configurations: JSON goes in, from an asset on disk or from an
 * inline text, and lookups by class come out. The suite registers two settings classes before its
 * tests run, because the $type names in the JSON are resolved through that registration. Inline
 * texts go through Parse, which calls RefreshData after deserializing, since lookups read the
 * index and not the list.
 */
#include "framework/config/qorra_config.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/json.hpp"

namespace framework {
namespace {

struct TableSettings : IGameConfig {
  std::string Source;
  bool Remote = true;
};
REFLECT(TableSettings, Source, Remote);

struct TrackingSettings : IGameConfig {
  bool Enabled = false;
};
REFLECT(TrackingSettings, Enabled);

// Not registered as a JSON type, so no entry can become one; it stands for the class a lookup has
// to miss.
struct UnusedSettings : IGameConfig {};
REFLECT(UnusedSettings);

class QorraConfigTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::RegisterJsonType<TableSettings, IGameConfig>();
    platform::RegisterJsonType<TrackingSettings, IGameConfig>();
  }

  static QorraConfig Parse(std::string_view text) {
    auto config = platform::DeserializeJson<QorraConfig>(text);
    config.RefreshData();
    return config;
  }
};

TEST_F(QorraConfigTest, LoadsTheAssetAndFindsSubConfigurationsByExactClass) {
  platform::storage::Resources resources(BRAMBLET_TESTDATA_DIR "/config/testdata/Resources");
  platform::ConsoleCapture capture;
  auto config = QorraConfig::Load(resources);
  ASSERT_NE(config, nullptr);
  // A sub-configuration of a class this program does not have is left out, not a failure.
  EXPECT_EQ(capture.Texts(platform::LogLevel::Warning),
            std::vector<std::string>{
                "QorraConfig: no class 'ReportingSettings' here; its entry is left out"});
  // The entry that was left out takes no slot, not even a null one.
  EXPECT_EQ(config->gameConfigs.size(), 2u);
  EXPECT_EQ(config->ConfigVersion(), "1.0.1");
  EXPECT_EQ(config->GameName(), "Bramblet");
  EXPECT_EQ(config->APIKey(), "PLACEHOLDERKEY");
  EXPECT_EQ(config->GameId().size(), 36u);

  auto tables = config->GetGameConfig<TableSettings>();
  ASSERT_NE(tables, nullptr);
  EXPECT_EQ(tables->Source, "BlueprintData");
  EXPECT_FALSE(tables->Remote);
  // The index shares its instances with the list, so this is a comparison of pointers.
  EXPECT_EQ(tables, config->gameConfigs[0]);
  EXPECT_TRUE(config->HasGameConfig<TrackingSettings>());
  EXPECT_TRUE(config->HasGameConfig(platform::TypeIdOf<TrackingSettings>()));
  EXPECT_FALSE(config->HasGameConfig<UnusedSettings>());
  EXPECT_FALSE(config->HasGameConfig<IGameConfig>());  // the exact class only

  // This directory has no asset at the resource path, which gives null and not an exception.
  EXPECT_EQ(QorraConfig::Load(platform::storage::Resources(BRAMBLET_TESTDATA_DIR)), nullptr);
}

TEST_F(QorraConfigTest, AMissingSubConfigurationIsNoneAfterAnInfoLine) {
  // Three ways to miss: an index that holds another class, no list at all, and an empty list, for
  // which RefreshData leaves the index unbuilt.
  for (const char* text :
       {R"({"gameConfigs": [{"$type": "TrackingSettings"}]})", R"({})", R"({"gameConfigs": []})"}) {
    auto config = Parse(text);
    platform::ConsoleCapture capture;
    EXPECT_EQ(config.GetGameConfig<TableSettings>(), nullptr) << text;
    EXPECT_EQ(capture.Texts(platform::LogLevel::Info),
              std::vector<std::string>{"Don't find any game config with type = TableSettings"});
    EXPECT_FALSE(config.HasGameConfig<TableSettings>());
  }
}

TEST_F(QorraConfigTest, AnEmptyListKeepsTheIndexItHad) {
  auto config = Parse(R"({"gameConfigs": [{"$type": "TrackingSettings"}]})");
  // Drops the list's references only; the index holds shared pointers of its own, so the entry
  // lives on.
  config.gameConfigs.clear();
  config.RefreshData();
  EXPECT_TRUE(config.HasGameConfig<TrackingSettings>());
}

TEST_F(QorraConfigTest, TwoSubConfigurationsOfOneClassAreRefused) {
  EXPECT_THROW(Parse(R"({"gameConfigs": [{"$type": "TrackingSettings"},
                                         {"$type": "TrackingSettings"}]})"),
               std::invalid_argument);
}

}  // namespace
}  // namespace framework
