/*
 * Checks the digests of small files written to a temporary directory, and the result for paths
 * that cannot be read.
 */
#include "framework/utilities/md5_utils.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/console.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace framework {
namespace {

TEST(MD5Utils, DigestsTheFileBytesInUpperCaseHex) {
  platform::storage::TempDir dir;
  // The unnamed stream closes at the end of the statement, so the bytes are on disk before
  // hashing.
  std::ofstream(dir / "abc.bin", std::ios::binary) << "abc";
  std::ofstream(dir / "empty.bin", std::ios::binary);
  EXPECT_EQ(MD5Utils::GetMD5HashFromFile((dir / "abc.bin").string()),
            "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(MD5Utils::GetMD5HashFromFile((dir / "empty.bin").string()),
            "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(MD5Utils, GivesEmptyTextAndOneErrorLineWhenTheFileCannotBeRead) {
  platform::storage::TempDir dir;
  // Covers both a missing file and a directory, which exists but cannot be read as a file.
  for (const auto& path : {dir / "missing.zip", dir.Path()}) {
    // A new capture for each path keeps the count of error lines to that path alone.
    platform::ConsoleCapture capture;
    EXPECT_EQ(MD5Utils::GetMD5HashFromFile(path.string()), "") << path;
    EXPECT_EQ(capture.Texts(platform::LogLevel::Error).size(), 1u) << path;
  }
}

}  // namespace
}  // namespace framework
