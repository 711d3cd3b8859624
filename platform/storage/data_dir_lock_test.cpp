/*
 * Checks that a folder admits one claim at a time, that a refusal names the folder, and that a
 * missing folder is named too.
 */
#include "platform/storage/data_dir_lock.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/storage/testing/temp_dir.hpp"

namespace platform::storage {
namespace {

TEST(DataDirLock, ASecondClaimOnTheFolderIsRefusedUntilTheFirstEnds) {
  TempDir dir;
  // The optional lets reset() end this claim while the folder still exists. A flock belongs to the
  // open file description, so two locks in one process conflict as they would between two
  // processes.
  std::optional<DataDirLock> first(std::in_place, dir.Path());
  try {
    DataDirLock second(dir.Path());
    ADD_FAILURE() << "two claims on one folder";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Another copy of the game is running"), std::string::npos) << message;
    EXPECT_NE(message.find(dir.Path().string()), std::string::npos) << message;
  }
  TempDir other;
  EXPECT_NO_THROW(DataDirLock{other.Path()});
  first.reset();
  EXPECT_NO_THROW(DataDirLock{dir.Path()});
}

TEST(DataDirLock, AMissingFolderIsNamed) {
  TempDir dir;
  try {
    DataDirLock lock(dir / "missing");
    ADD_FAILURE() << "a lock in a missing folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find((dir / "missing").string()), std::string::npos);
  }
}

}  // namespace
}  // namespace platform::storage
