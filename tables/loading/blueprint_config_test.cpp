/*
 * Checks the addresses and paths the table configuration builds, and how the installer obtains
 * that configuration. Installed sets up a container with a kit configuration and the app's paths,
 * then resolves the table configuration from it. The tests supply either the shipped kit
 * configuration or an empty one, which covers both the stored section and the fallback to
 * defaults.
 */
#include "tables/loading/blueprint_config.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "framework/config/qorra_config.hpp"
#include "platform/core/console.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/storage/app_paths.hpp"
#include "platform/storage/resources.hpp"
#include "tables/loading/blueprints_kovix.hpp"

namespace tables_loading_test {
namespace {

TEST(BlueprintConfig, PutsTheVersionIntoTheInfoAddressAndTheArchiveName) {
  tables::BlueprintConfig config;
  EXPECT_TRUE(config.IsResourceMode());
  EXPECT_EQ(config.ResourceBlueprintPath(), "BlueprintData/");
  EXPECT_EQ(config.BlueprintFileType(), ".csv");
  config.currentBlueprintVersion = "2.1";
  // The placeholder appears twice, so replacing only the first would fail the test.
  config.fetchBlueprintUri = "https://host/api/v1/projects/p/blueprints/{0}/info?v={0}";
  config.OnEnable("/data/bramblet");
  EXPECT_EQ(config.FetchBlueprintUri(), "https://host/api/v1/projects/p/blueprints/2.1/info?v=2.1");
  EXPECT_EQ(config.BlueprintZipFilepath(), "/data/bramblet/Blueprints_v2.1.zip");
}

// The configuration as the table installer hands it out, from the kit configuration that
// `loadKit` gives when the scope first needs it.
std::shared_ptr<tables::BlueprintConfig> Installed(
    std::function<std::shared_ptr<framework::QorraConfig>()> loadKit) {
  // The container is gone once this function returns; the shared pointer it hands back keeps the
  // configuration alive.
  platform::di::ContainerBuilder builder;
  builder.RegisterFactory<framework::QorraConfig>(
      [loadKit](platform::di::Scope&) { return loadKit(); }, platform::di::Lifetime::Singleton);
  builder.RegisterInstance(std::make_shared<platform::storage::AppPaths>("/data/bramblet", "."));
  tables::BlueprintsKovix::RegisterBlueprints<platform::di::Types<>>(builder);
  return builder.Build()->Resolve<tables::BlueprintConfig>();
}

TEST(BlueprintConfig, TheShippedKitConfigurationReadsTheTablesFromTheResources) {
  std::shared_ptr<framework::QorraConfig> kit;
  // The factory stores the kit in the outer variable when the container asks for it, which lets
  // the test compare both objects afterwards.
  auto config = Installed([&kit] {
    kit = framework::QorraConfig::Load(
        platform::storage::Resources(BRAMBLET_TESTDATA_DIR "/../content/Resources"));
    return kit;
  });
  ASSERT_NE(kit, nullptr);
  // Compares pointers: the installer must hand out the kit's own section, not a copy of it.
  EXPECT_EQ(config, kit->GetGameConfig<tables::BlueprintConfig>());
  EXPECT_TRUE(config->IsResourceMode());
  EXPECT_EQ(config->BlueprintZipFilepath(), "/data/bramblet/Blueprints_v0.0.1.zip");
  EXPECT_TRUE(config->FetchBlueprintUri().starts_with("https://"));
  EXPECT_TRUE(config->FetchBlueprintUri().ends_with("/blueprints/0.0.1/info"));
}

TEST(BlueprintConfig, WithoutASectionTheDefaultsAreUsedAfterAWarning) {
  // The capture has to exist before Installed runs, since the warning is logged while the
  // configuration is being resolved.
  platform::ConsoleCapture capture;
  auto config = Installed([] { return std::make_shared<framework::QorraConfig>(); });
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(config->IsResourceMode());
  EXPECT_EQ(config->BlueprintZipFilepath(), "/data/bramblet/Blueprints_v0.0.1.zip");
  EXPECT_EQ(
      capture.Texts(platform::LogLevel::Warning),
      std::vector<std::string>{
          "[BlueprintReader] No BlueprintConfig in the kit configuration, using its defaults"});
}

}  // namespace
}  // namespace tables_loading_test
