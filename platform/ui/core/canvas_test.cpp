/*
 * Checks that a root canvas covers the screen at the right scale, that it follows a change of
 * screen size, and that batches and graphics come out in draw order. The layout tests compare rect
 * sizes and world corners with screen pixels; the ordering test builds a small hierarchy and
 * changes its canvases step by step, so each expectation depends on the steps before it.
 */
#include "platform/ui/core/canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/core/canvas_scaler.hpp"
#include "platform/ui/core/graphic.hpp"
#include "platform/ui/core/sorting_layer.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"

namespace platform::ui {
namespace {

using CanvasTest = testing::UiTest;

// Compares x and y only; z is left unchecked.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(CanvasTest, ARootCanvasCoversTheScreenAtItsScalersScale) {
  struct Case {
    int width, height;
    float match;
    float scale;
  };
  // Reference resolution 1080 x 1920.
  const Case cases[] = {{1080, 1920, 0, 1},
                        {2160, 3840, 0.3f, 2},
                        {1080, 2400, 0, 1},
                        {1080, 2400, 1, 1.25f},
                        {1080, 2400, 0.5f, std::sqrt(1.25f)},
                        {2400, 1080, 1, 0.5625f}};
  // At 1080 x 2400 the width ratio is 1 and the height ratio 1.25, so matches of 0, 1 and 0.5 give
  // 1, 1.25 and the square root of 1.25. At 2160 x 3840 both ratios are 2, so the match has no
  // effect. The last case is 1080 / 1920 = 0.5625.
  for (const Case& c : cases) {
    screen.SetSize(c.width, c.height);
    GameObject& root = Make("Canvas");
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(c.match);
    // Added after the scaler is set up, whose setters found no canvas to refit, so this covers the
    // fit made on enabling.
    auto& canvas = root.AddComponent<Canvas>();
    GameObject& full = Make("Full", root);
    // Stretched to all edges with no extra size, so its corners are those of the root.
    RectOf(full).SetAnchorMin({0, 0});
    RectOf(full).SetAnchorMax({1, 1});
    RectOf(full).SetSizeDelta({0, 0});

    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(RectOf(root).GetRect().width, static_cast<float>(c.width) / c.scale, 1e-2);
    const auto corners = RectOf(full).GetWorldCorners();
    ExpectNear(corners[0], {0, 0, 0});
    ExpectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height), 0});
    Destroy(&root);
    Frame();
  }
}

TEST_F(CanvasTest, FollowsTheScreenWhenItChanges) {
  GameObject& root = Make("Canvas");
  root.AddComponent<Canvas>();
  // No canvas method runs here, so the old width stands until Frame().
  screen.SetSize(1920, 1080);
  EXPECT_EQ(RectOf(root).GetRect().width, 1080) << "refitted before the next frame is drawn";
  Frame();
  EXPECT_EQ(RectOf(root).GetRect().Size(), Vector2(1920, 1080));
  ExpectNear(RectOf(root).GetWorldCorners()[0], {0, 0, 0});
}

TEST_F(CanvasTest, BatchesDrawBySortingLayerThenOrderAndGraphicsInHierarchyOrder) {
  EXPECT_TRUE(SortingLayer::Exists("UI"));
  EXPECT_FALSE(SortingLayer::Exists("Overlay"));

  GameObject& top = Make("Top");  // enabled first, but on the UI layer
  auto& topCanvas = top.AddComponent<Canvas>();
  topCanvas.SetSortingLayerName("UI");
  GameObject& screenRoot = Make("Screen");
  auto& screenCanvas = screenRoot.AddComponent<Canvas>();
  screenCanvas.SetSortingOrder(5);
  auto& a = Make("A", screenRoot).AddComponent<Graphic>();
  GameObject& lifted = Make("Lifted", screenRoot);
  auto& b = Make("B", lifted).AddComponent<Graphic>();
  auto& c = Make("C", screenRoot).AddComponent<Graphic>();
  // B already exists under this object when the canvas arrives; CollectGraphics reads the
  // hierarchy on each call, so the late canvas still counts.
  auto& liftedCanvas = lifted.AddComponent<Canvas>();

  std::vector<Graphic*> graphics;
  screenCanvas.CollectGraphics(graphics);
  EXPECT_EQ(graphics, (std::vector<Graphic*>{&a, &b, &c})) << "a nested canvas shares the batch";
  EXPECT_EQ(&liftedCanvas.SortingCanvas(), &screenCanvas);

  // Overriding makes the walk from the screen canvas stop at this object, which takes B out of
  // that batch.
  liftedCanvas.SetOverrideSorting(true);
  liftedCanvas.SetSortingOrder(6);
  screenCanvas.CollectGraphics(graphics);
  EXPECT_EQ(graphics, (std::vector<Graphic*>{&a, &c}));
  std::vector<Canvas*> batches;
  Canvas::CollectBatches(batches);
  // Orders 5 and 6 share the default layer; the UI layer ranks after it, so the top canvas comes
  // last despite its order of 0.
  EXPECT_EQ(batches, (std::vector<Canvas*>{&screenCanvas, &liftedCanvas, &topCanvas}));
  EXPECT_EQ(liftedCanvas.RenderOrder(), 1);
  EXPECT_EQ(topCanvas.RenderOrder(), 2);

  // The lifted canvas is a batch of its own and still enabled, yet it goes too, because Shown also
  // checks the canvases above.
  screenCanvas.SetEnabled(false);
  Canvas::CollectBatches(batches);
  EXPECT_EQ(batches, (std::vector<Canvas*>{&topCanvas})) << "a disabled canvas hides its subtree";
  EXPECT_EQ(liftedCanvas.RenderOrder(), -1);
}

}  // namespace
}  // namespace platform::ui
