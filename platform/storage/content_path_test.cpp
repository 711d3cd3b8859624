/*
 * Checks which relative paths are joined to a folder and which are refused, using real folders and
 * a symbolic link.
 */
#include "platform/storage/content_path.hpp"

#include <gtest/gtest.h>

#include "platform/storage/testing/temp_dir.hpp"

namespace platform::storage {
namespace {

TEST(ResolveInside, JoinsPathsThatStayInside) {
  TempDir root;
  EXPECT_EQ(ResolveInside(root.Path(), "GameConfigs/QorraConfig.json"),
            root / "GameConfigs/QorraConfig.json");
  // The path comes back as joined, not normalised, so the "." steps remain.
  EXPECT_EQ(ResolveInside(root.Path(), "./a/./b"), root / "./a/./b");
}

TEST(ResolveInside, RefusesPathsThatLeave) {
  TempDir root;
  std::filesystem::create_directories(root / "inner");
  std::filesystem::create_directory_symlink("/etc", root / "inner/link");
  for (const char* path : {"", "/etc/passwd", "../x", "a/../../x", "a/..", "link/passwd", "link"}) {
    EXPECT_THROW(ResolveInside(root / "inner", path), PathEscapeError) << path;
  }
  // The explicit length keeps the zero byte, where a plain literal would end at "a".
  EXPECT_THROW(ResolveInside(root.Path(), std::string_view("a\0b", 3)), PathEscapeError);
}

}  // namespace
}  // namespace platform::storage
