/*
 * Checks the fallback for a canvas with no roots configured: one built in code has nothing to set
 * its references, so once awake its three root getters must return the component's own transform.
 */
#include "screenflow/screens/root_ui_canvas.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/catalogue_scenes.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/screen.hpp"
#include "platform/media/media_components.hpp"
#include "platform/storage/asset_catalogue.hpp"
#include "platform/ui/ui_components.hpp"
#include "screenflow/screen_flow_components.hpp"

namespace screenflow {
namespace {

TEST(RootUICanvasTest, UnsetRootsAreTheCanvasItself) {
  platform::TestLoop loop;
  platform::Engine engine{loop};
  // The checks rely on Awake having run by the time AddComponent returns, since nothing steps the
  // loop here.
  auto& canvas = engine.CreateGameObject("UI").AddComponent<RootUICanvas>();
  EXPECT_EQ(canvas.RootUIShowTransform(), &canvas.GetTransform());
  EXPECT_EQ(canvas.RootUIClosedTransform(), &canvas.GetTransform());
  EXPECT_EQ(canvas.RootUIOverlayTransform(), &canvas.GetTransform());
}

}  // namespace
}  // namespace screenflow
