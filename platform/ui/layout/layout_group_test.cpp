/*
 * Checks the layout groups, the content size fitter and the rebuilder by comparing rectangles with
 * values worked out by hand. Each test builds objects under a canvas and calls Frame before
 * reading rectangles, because a change queues a rebuild rather than running it. The last test uses
 * a counting controller to see when rebuilds run and that a settled layout causes none.
 */
#include <gtest/gtest.h>

#include "platform/ui/core/canvas_update_registry.hpp"
#include "platform/ui/layout/content_size_fitter.hpp"
#include "platform/ui/layout/grid_layout_group.hpp"
#include "platform/ui/layout/horizontal_layout_group.hpp"
#include "platform/ui/layout/layout_element.hpp"
#include "platform/ui/layout/layout_rebuilder.hpp"
#include "platform/ui/layout/layout_utility.hpp"
#include "platform/ui/layout/vertical_layout_group.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"
#include "platform/ui/text/text.hpp"

namespace platform::ui {
namespace {

class LayoutTest : public testing::UiTest {
 protected:
  // The child's rectangle in world space (screen pixels): x, y of its lower left corner, size.
  static Rect WorldRect(GameObject& o) {
    // Corner 0 is the lower left and corner 2 the upper right, so their difference is the size as
    // long as the rectangle is not rotated.
    const auto corners = RectOf(o).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }
  // A flexible width of -1 means no opinion, which LayoutUtility turns into 0, so such a child
  // gets no share of the leftover space.
  GameObject& Child(GameObject& parent, const char* name, float preferredWidth,
                    float flexibleWidth = -1) {
    GameObject& o = Make(name, parent);
    auto& element = o.AddComponent<LayoutElement>();
    element.SetPreferredWidth(preferredWidth);
    element.SetFlexibleWidth(flexibleWidth);
    return o;
  }
  Text& Label(GameObject& parent, const char* name, std::string text) {
    auto& label = Make(name, parent).AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText(std::move(text));
    return label;
  }

  // The test framework constructs a new fixture for each test, so no test sees objects from
  // another's canvas.
  GameObject& canvas = MakeCanvas();
};

TEST_F(LayoutTest, ARowGivesChildrenTheirPreferredWidthsAndTheRestToTheFlexibleOne) {
  GameObject& row = MakeAt("Row", canvas, {0, 0, 400, 100});
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.SetPadding({10, 10, 5, 5});
  group.SetSpacing(20);
  group.SetChildForceExpandWidth(false);
  GameObject& a = Child(row, "A", 100);
  GameObject& b = Child(row, "B", 50, 1);
  GameObject& c = Child(row, "C", 60);
  GameObject& ignored = Child(row, "Ignored", 500);
  // Either of the two 500 wide children would change every number below if it were counted.
  ignored.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  Child(row, "Inactive", 500).SetActive(false);
  Frame();

  // Widths 100 + 50 + 60, two gaps of 20 and padding of 20 make 270. The remaining 130 of the
  // row's 400 goes to B, the only flexible child, which becomes 180 wide and pushes C to 130 + 180
  // + 20 = 330.
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(RectOf(row)), 270);
  EXPECT_EQ(WorldRect(a), Rect(10, 5, 100, 90));
  EXPECT_EQ(WorldRect(b), Rect(130, 5, 180, 90));
  EXPECT_EQ(WorldRect(c), Rect(330, 5, 60, 90));

  // Narrower than preferred: every child between its minimum (0) and preferred width.
  RectOf(row).SetSizeDelta({165, 100});  // halfway from the minimum (60) to 270
  Frame();
  // Spacing and padding do not shrink, so they make up the minimum of 60. At (165 - 60) / (270 -
  // 60) = 0.5, A gets 50 and B gets 25.
  EXPECT_EQ(WorldRect(a).width, 50);
  EXPECT_EQ(WorldRect(c).x, 10 + 50 + 20 + 25 + 20);
}

TEST_F(LayoutTest, AColumnOfLabelsSizedToItsContentFollowsNewChildrenAndTexts) {
  GameObject& column = MakeAt("Column", canvas, {0, 0, 300, 10});
  auto& group = column.AddComponent<VerticalLayoutGroup>();
  group.SetSpacing(10);
  group.SetChildForceExpandHeight(false);
  column.AddComponent<ContentSizeFitter>().SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  Label(column, "One", "Hello");
  Text& two = Label(column, "Two", "Line one\nLine two");
  Frame();
  // Line height 1.2 x 20: one line 24, two lines 48.
  EXPECT_EQ(RectOf(column).GetRect().height, 24 + 10 + 48);
  // As the last child, the second label ends at the column's lower edge, and it spans the full
  // width of 300.
  EXPECT_EQ(WorldRect(two.GetGameObject()), Rect(0, 0, 300, 48));

  Label(column, "Three", "More");
  Frame();
  EXPECT_EQ(RectOf(column).GetRect().height, 24 + 10 + 48 + 10 + 24);

  two.SetText("Short");
  Frame();
  EXPECT_EQ(RectOf(column).GetRect().height, 24 + 10 + 24 + 10 + 24);
}

TEST_F(LayoutTest, AGridFillsCellsFromItsStartCorner) {
  struct Case {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    Vector2 first;  // cell 0, from the grid's upper left corner
    Vector2 fifth;  // cell 4
  };
  // With 100 x 50 cells and gaps of 10 and 20, columns start at 0, 110 and 220 and rows at 0, 70
  // and 140. Seven cells fill a 3 x 3 grid only in part, but cell 4 is the middle one in every
  // case, so it is cell 0 that tells the corners apart.
  const Case cases[] = {
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {0, 0}, {110, 70}},
      {GridLayoutGroup::Corner::LowerRight,
       GridLayoutGroup::Axis::Horizontal,
       {220, 140},
       {110, 70}},
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {0, 0}, {110, 70}},
      {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Vertical, {220, 0}, {110, 70}},
  };
  for (const Case& c : cases) {
    GameObject& grid = MakeAt("Grid", canvas, {0, 0, 400, 300});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetCellSize({100, 50});
    layout.SetSpacing({10, 20});
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(3);
    layout.SetStartCorner(c.corner);
    layout.SetStartAxis(c.axis);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&Make("Cell", grid));
    Frame();
    // World y grows upward while the expected values count down from the top of the 300 high grid,
    // so the upper edge of the cell is subtracted from 300.
    auto fromTopLeft = [](Rect r) { return Vector2(r.x, 300 - (r.y + r.height)); };
    EXPECT_EQ(fromTopLeft(WorldRect(*cells[0])), c.first) << static_cast<int>(c.corner);
    EXPECT_EQ(fromTopLeft(WorldRect(*cells[4])), c.fifth) << static_cast<int>(c.corner);
    EXPECT_EQ(WorldRect(*cells[6]).Size(), Vector2(100, 50));
    // Three columns need 3 * 100 + 2 * 10 = 320, and three rows need 3 * 50 + 2 * 20 = 190.
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(RectOf(grid)), 320);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(RectOf(grid)), 190);
    Destroy(&grid);
    Frame();
  }
}

// Counts its layout passes and whether they run inside the layout rebuild.
class CountingController : public Component, public ILayoutSelfController {
 public:
  void SetLayoutHorizontal() override {
    // A rebuild calls this once for each enabled controller it reaches, so the count equals the
    // number of rebuilds that included the object.
    ++passes;
    inRebuild = CanvasUpdateRegistry::IsRebuildingLayout();
  }
  void SetLayoutVertical() override {}
  int passes = 0;
  bool inRebuild = false;
};

TEST_F(LayoutTest, MarksCoalesceIntoOneRebuildBeforeDrawingAndASteadyLayoutStaysQuiet) {
  GameObject& panel = MakeAt("Panel", canvas, {0, 0, 100, 100});
  auto& counter = panel.AddComponent<CountingController>();
  LayoutRebuilder::MarkLayoutForRebuild(RectOf(panel));
  LayoutRebuilder::MarkLayoutForRebuild(RectOf(panel));
  // Marking only queues the panel, so nothing has run yet, and the two marks must lead to a single
  // pass in the next frame.
  EXPECT_EQ(counter.passes, 0);
  Frame();
  EXPECT_EQ(counter.passes, 1);
  EXPECT_TRUE(counter.inRebuild);

  // The immediate rebuild runs in this call, outside the registry's own rebuild, hence the false
  // flag below.
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(panel));
  EXPECT_EQ(counter.passes, 2);
  EXPECT_FALSE(counter.inRebuild);

  // A label sized by a fitter settles, and then costs nothing per frame.
  GameObject& labelObject = MakeAt("Label", canvas, {0, 0, 10, 10});
  auto& label = labelObject.AddComponent<Text>();
  label.SetText("Twelve chars");
  auto& fitter = labelObject.AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto& labelCounter = labelObject.AddComponent<CountingController>();
  for (int i = 0; i < 3; ++i) Frame();
  // Twelve characters of 7 units and one line of 14 * 1.2 give 84 x 16.8.
  EXPECT_EQ(RectOf(labelObject).GetRect().Size(), Vector2(12 * 7, 14 * 1.2f));
  // The passes needed to settle are not pinned down; only further passes after that would fail the
  // test.
  const int settled = labelCounter.passes;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(labelCounter.passes, settled);
}

}  // namespace
}  // namespace platform::ui
