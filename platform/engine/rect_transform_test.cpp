/*
 * Checks layout results against numbers worked out by hand, then counts the notifications that
 * layout changes cause. Each test hangs its rectangles under one canvas, which has no parent and
 * therefore takes its size from its size delta alone. Tests that count changes attach their
 * counters after the setup they want to ignore.
 */
#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Counts calls on its own object only, so one counter per object shows how far a change travelled
// down the tree.
class DimensionCounter : public Component {
 public:
  void OnRectTransformDimensionsChange() override { ++changes; }
  int changes = 0;
};

struct RectTest : ::testing::Test {
  RectTransform& MakeRect(const char* name, Transform* parent) {
    auto& t = engine.CreateGameObject(name, parent, TransformKind::Rect).GetTransform();
    return static_cast<RectTransform&>(t);
  }
  TestLoop loop;
  Engine engine{loop};
  // Initialised through MakeRect, which uses the engine, so it must stay declared after it.
  RectTransform& canvas = MakeRect("Canvas", nullptr);
};

// Inputs first, then expected results. The cases fill it by position, so the member order must
// match theirs. The rect is in the object's own space, while the corners are in world space.
struct LayoutCase {
  const char* name;
  Vector2 parentPivot, anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect rect;
  Vector2 localPosition;
  Vector2 worldLowerLeft, worldUpperRight;
};

TEST_F(RectTest, AnchorsPivotAndSizeGiveTheRectAndItsPlace) {
  // In "stretched with margins" the size is (200, 100) + (-20, -10) = (180, 90). The pivot (0, 0)
  // picks the canvas corner (-100, -50) as reference, and adding (10, 5) puts the object at (-90,
  // -45), which is also its lower left corner.
  const LayoutCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {50, 20},
       {10, 5},
       {-25, -10, 50, 20},
       {10, 5},
       {-15, -5},
       {35, 15}},
      {"stretched with margins",
       {0.5f, 0.5f},
       {0, 0},
       {1, 1},
       {0, 0},
       {-20, -10},
       {10, 5},
       {0, 0, 180, 90},
       {-90, -45},
       {-90, -45},
       {90, 45}},
      {"top right corner",
       {0.5f, 0.5f},
       {1, 1},
       {1, 1},
       {1, 1},
       {30, 30},
       {0, 0},
       {-30, -30, 30, 30},
       {100, 50},
       {70, 20},
       {100, 50}},
      {"parent pivot at its corner",
       {0, 0},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 10},
       {0, 0},
       {-5, -5, 10, 10},
       {100, 50},
       {95, 45},
       {105, 55}},
      {"horizontal stretch",
       {0.5f, 0.5f},
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 40},
       {0, -10},
       {-100, -40, 200, 40},
       {0, 40},
       {-100, 0},
       {100, 40}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The canvas keeps the children of earlier cases, but its rectangle does not depend on them,
    // so setting size and pivot again is enough.
    canvas.SetSizeDelta({200, 100});
    canvas.SetPivot(c.parentPivot);
    RectTransform& r = MakeRect(c.name, &canvas);
    r.SetAnchorMin(c.anchorMin);
    r.SetAnchorMax(c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(r.GetRect(), c.rect);
    ExpectNear(Vector2(r.LocalPosition()), c.localPosition, "local position");
    const auto corners = r.GetWorldCorners();
    ExpectNear(Vector2(corners[0]), c.worldLowerLeft, "lower left");
    ExpectNear(Vector2(corners[2]), c.worldUpperRight, "upper right");
    ExpectNear(Vector2(corners[1]), {c.worldLowerLeft.x, c.worldUpperRight.y}, "upper left");
    // Writing back the position just read must leave anchoredPosition as it was, which shows that
    // the setter inverts the getter.
    r.SetLocalPosition(r.LocalPosition());
    ExpectNear(r.AnchoredPosition(), c.anchoredPosition, "position round trip");
  }
}

TEST_F(RectTest, OffsetsAndSizeWithCurrentAnchors) {
  canvas.SetSizeDelta({200, 100});
  RectTransform& r = MakeRect("R", &canvas);
  r.SetAnchorMin({0, 0});
  r.SetAnchorMax({1, 1});
  // The default size delta of 100 makes the rectangle 300 by 200 at first; bringing both offsets
  // to zero removes that excess.
  r.SetOffsetMin({0, 0});
  r.SetOffsetMax({0, 0});
  EXPECT_EQ(r.GetRect().Size(), Vector2(200, 100)) << "fills the parent";
  r.SetOffsetMin({10, 20});
  r.SetOffsetMax({-30, -40});
  // The width is 200 - 10 - 30 = 160 and the height 100 - 20 - 40 = 40.
  EXPECT_EQ(r.GetRect().Size(), Vector2(160, 40));
  ExpectNear(r.OffsetMin(), {10, 20}, "offset min");
  ExpectNear(r.OffsetMax(), {-30, -40}, "offset max");

  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  EXPECT_EQ(r.SizeDelta().x, -150);
  EXPECT_EQ(r.GetRect().width, 50);
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 70);
  EXPECT_EQ(r.GetRect().height, 70);
}

TEST_F(RectTest, WorldCornersFollowTheParentsScaleAndRotation) {
  canvas.SetSizeDelta({200, 100});
  canvas.SetLocalScale({2, 2, 1});
  canvas.SetLocalPosition({100, 100, 0});
  RectTransform& r = MakeRect("R", &canvas);
  r.SetSizeDelta({10, 20});
  auto corners = r.GetWorldCorners();
  // The corner (-5, -10) is doubled to (-10, -20) and moved by (100, 100), giving (90, 80).
  ExpectNear(Vector2(corners[0]), {90, 80}, "scaled lower left");
  ExpectNear(Vector2(corners[2]), {110, 120}, "scaled upper right");
  canvas.SetLocalEulerAngles({0, 0, 90});
  corners = r.GetWorldCorners();
  // A quarter turn takes the scaled corner (-10, -20) to (20, -10), hence (120, 90) after the
  // move.
  ExpectNear(Vector2(corners[0]), {120, 90}, "rotated lower left");
}

TEST_F(RectTest, DimensionChangesAreReportedOnlyWhenTheRectReallyChanges) {
  canvas.SetSizeDelta({200, 100});
  auto& canvasCounter = canvas.GetGameObject().AddComponent<DimensionCounter>();
  RectTransform& stretched = MakeRect("Stretched", &canvas);
  stretched.SetAnchorMin({0, 0});
  stretched.SetAnchorMax({1, 0});
  auto& stretchedCounter = stretched.GetGameObject().AddComponent<DimensionCounter>();
  RectTransform& fixed = MakeRect("Fixed", &canvas);
  auto& fixedCounter = fixed.GetGameObject().AddComponent<DimensionCounter>();
  RectTransform& grandchild = MakeRect("Grandchild", &stretched);
  grandchild.SetAnchorMin({0, 0});
  grandchild.SetAnchorMax({1, 1});
  auto& grandchildCounter = grandchild.GetGameObject().AddComponent<DimensionCounter>();

  canvas.SetSizeDelta({200, 100});
  // The canvas has no parent rectangle, so this sets the size delta to the 200 it already has.
  canvas.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
  EXPECT_EQ(canvasCounter.changes, 0) << "an unchanged value raises nothing";

  canvas.SetSizeDelta({300, 100});
  EXPECT_EQ(canvasCounter.changes, 1);
  // The width goes from 200 + 100 to 300 + 100. The grandchild stretches with it in turn and is
  // notified through this object.
  EXPECT_EQ(stretchedCounter.changes, 1);
  EXPECT_EQ(grandchildCounter.changes, 1);
  EXPECT_EQ(fixedCounter.changes, 0) << "fixed anchors keep its size";

  canvas.SetSizeDelta({300, 120});
  EXPECT_EQ(stretchedCounter.changes, 1) << "anchored along x only";
  // The size stays 100 by 100, but the rectangle's origin goes from (-50, -50) to (0, 0), which
  // counts as a change.
  fixed.SetPivot({0, 0});
  EXPECT_EQ(fixedCounter.changes, 1) << "the rect moved within its own space";

  fixed.SetParent(&stretched, false);
  EXPECT_EQ(fixedCounter.changes, 1) << "same size under the new parent";
  grandchild.SetParent(&canvas, false);
  // Its old parent measured 400 by 100 and the canvas is 300 by 120, so its own size goes from
  // (500, 200) to (400, 220).
  EXPECT_EQ(grandchildCounter.changes, 2);
}

}  // namespace
}  // namespace platform
