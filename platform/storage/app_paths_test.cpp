/*
 * Checks the choice of default folders with made-up environments, so the results do not depend on
 * the machine running the tests.
 */
#include "platform/storage/app_paths.hpp"

#include <gtest/gtest.h>

#include <map>

namespace platform::storage {
namespace {

// The returned function owns the map, so it stays usable after this call ends. A name missing from
// the map acts as an unset variable.
AppPaths::Environment Env(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(AppPaths, DataFolderFollowsXdgThenHome) {
  EXPECT_EQ(AppPaths::DefaultDataDir(Env({{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}})),
            "/x/data/bramblet");
  EXPECT_EQ(AppPaths::DefaultDataDir(Env({{"HOME", "/home/p"}})), "/home/p/.local/share/bramblet");
  // A relative XDG_DATA_HOME is not a valid base folder.
  EXPECT_EQ(AppPaths::DefaultDataDir(Env({{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}})),
            "/home/p/.local/share/bramblet");
  // With neither variable there is no folder to fall back on.
  EXPECT_THROW(AppPaths::DefaultDataDir(Env({})), std::runtime_error);
}

TEST(AppPaths, ResourcesLieInTheContentFolder) {
  const AppPaths paths("/d", "/c");
  EXPECT_EQ(paths.DataDir(), "/d");
  EXPECT_EQ(paths.ResourcesDir(), "/c/Resources");
  // Only the last part is compared, because the parent depends on where the test executable lies.
  EXPECT_EQ(AppPaths::DefaultContentDir().filename(), "content");
}

}  // namespace
}  // namespace platform::storage
