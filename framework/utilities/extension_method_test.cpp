/*
 * Builds a three-level hierarchy in a test engine and checks the paths from both entry points.
 */
#include "framework/utilities/extension_method.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace framework {
namespace {

TEST(ExtensionMethod, PathJoinsTheNamesFromTheRoot) {
  platform::TestLoop loop;
  platform::Engine engine(loop);
  auto& pool = engine.CreateGameObject("Pool");
  auto& item = engine.CreateGameObject("Item", &pool.GetTransform());
  // The slash in this name comes out unchanged, so the path looks four levels deep although the
  // hierarchy has three.
  auto& odd = engine.CreateGameObject("a/b", &item.GetTransform());
  EXPECT_EQ(ExtensionMethod::Path(pool), "Pool");
  EXPECT_EQ(ExtensionMethod::Path(item), "Pool/Item");
  EXPECT_EQ(ExtensionMethod::GetPath(odd.GetTransform()), "Pool/Item/a/b");
}

}  // namespace
}  // namespace framework
