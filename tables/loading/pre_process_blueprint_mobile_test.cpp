/*
 * Checks one copier from end to end: a shipped file is read, written to a temporary data folder
 * and compared, and then bad names are tried in both directions. Result() hands back a task's
 * value or rethrows its error, which is what the EXPECT_THROW lines rely on.
 */
#include "tables/loading/pre_process_blueprint_mobile.hpp"

#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/storage/content_path.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace tables_loading_test {
namespace {

TEST(PreProcessBlueprintMobile, CopiesAShippedArchiveIntoThePersistentDataFolder) {
  platform::storage::TempDir data;
  // The first path is the writable data folder and the second the streaming assets.
  auto paths = std::make_shared<platform::storage::AppPaths>(
      data.Path(), BRAMBLET_TESTDATA_DIR "/loading/testdata");
  tables::PreProcessBlueprintMobile copier(paths);
  const std::string bytes = copier.LoadStreamingAssetMobile("Blueprints_v1.0.zip").Result();
  EXPECT_EQ(bytes, "shipped archive bytes");

  // The capture starts after the read, so the exact comparison below covers the log of the move
  // alone.
  platform::ConsoleCapture capture;
  copier.MoveBlueprintToDevice("Blueprints_v1.0.zip", bytes).Result();
  EXPECT_EQ(platform::storage::ReadFile(data / "Blueprints_v1.0.zip"), bytes);
  EXPECT_EQ(capture.Texts(platform::LogLevel::Info),
            std::vector<std::string>{"Move Blueprint To " + data.Path().string() +
                                     "/Blueprints_v1.0.zip"});

  EXPECT_THROW(copier.LoadStreamingAssetMobile("absent.zip").Result(), std::runtime_error);
  EXPECT_THROW(copier.MoveBlueprintToDevice("../outside.zip", bytes).Result(),
               platform::storage::PathEscapeError);
  EXPECT_THROW(copier.LoadStreamingAssetMobile("../Resources/BlueprintData/Param.csv").Result(),
               platform::storage::PathEscapeError);
}

}  // namespace
}  // namespace tables_loading_test
