/*
 * Runs list and grid adapters in a frame loop and checks which items have holders, where these lie
 * and in what order they are bound. MakeList builds the scene, a frame initialises the adapter,
 * and only then do the tests reset the items. The viewport is 600 high and the templates 100, so
 * six full rows fill it when a row starts at its top edge; the expected ranges rest on that. Both
 * test adapters log the index of each binding in `bound`, which a test clears to look at a single
 * step.
 */
#include "platform/ui/recycling/list_adapter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/controls/scroll_rect.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/mask.hpp"
#include "platform/ui/recycling/bound_item_list.hpp"
#include "platform/ui/recycling/grid_adapter.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"
#include "platform/ui/text/text.hpp"

namespace platform::ui {
namespace {

struct ItemHolder : BaseItemViewsHolder {
  void CollectViews() override { label = Root()->GetComponentInChildren<Text>(true); }
  Text* label = nullptr;
};

// Shows "Item <index>" in each cell and records the bindings.
class TestList : public ListAdapter<BaseParams, ItemHolder> {
 public:
  std::vector<int> bound;
  // Decides whether a waiting holder may show an item; when empty, any holder may.
  std::function<bool(ItemHolder&, int)> recyclable;
  // Runs inside the pass, after the binding is logged, so a test can try calls that a pass
  // refuses.
  std::function<void(ItemHolder&)> onBind;

 protected:
  std::unique_ptr<ItemHolder> CreateViewsHolder(int itemIndex) override {
    auto holder = std::make_unique<ItemHolder>();
    holder->Init(*parameters.itemPrefab, *parameters.content, itemIndex);
    return holder;
  }
  void UpdateViewsHolder(ItemHolder& holder) override {
    holder.label->SetText("Item " + std::to_string(holder.ItemIndex()));
    bound.push_back(holder.ItemIndex());
    if (onBind) onBind(holder);
  }
  bool IsRecyclable(ItemHolder& holder, int index, float) override {
    return !recyclable || recyclable(holder, index);
  }
};

// Logs cell indexes, although the items laid out by the base are rows.
class TestGrid : public GridAdapter<GridParams, ItemHolder> {
 public:
  std::vector<int> bound;

 protected:
  void UpdateCellViewsHolder(ItemHolder& cell) override {
    cell.label->SetText("Cell " + std::to_string(cell.ItemIndex()));
    bound.push_back(cell.ItemIndex());
  }
};

class RecyclingListTest : public testing::UiTest {
 protected:
  // A 300 x 600 viewport scrolling a content panel, and a 300 x 100 cell template with a label.
  template <class Adapter>
  Adapter& MakeList(Vector2 templateSize = {300, 100}) {
    GameObject& viewport = MakeAt("List", canvas, {0, 0, 300, 600});
    viewport.AddComponent<Image>();
    viewport.AddComponent<Mask>();
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.SetContent(&RectOf(Make("Content", viewport)));
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    // The template sits under the viewport and not under the content, so the content's children
    // are the holders' roots alone.
    GameObject& cell = MakeAt("Cell", viewport, {0, 0, templateSize.x, templateSize.y});
    Make("Label", cell).AddComponent<Text>();
    auto& adapter = viewport.AddComponent<Adapter>();
    // Chosen at compile time, as cellPrefab exists only in the grid's parameters.
    if constexpr (std::is_base_of_v<GridAdapterBase, Adapter>) {
      adapter.Parameters().cellPrefab = &RectOf(cell);
    } else {
      adapter.Parameters().itemPrefab = &RectOf(cell);
    }
    return adapter;
  }
  static std::vector<int> Visible(const ListAdapterBase& list, int from, int to) {
    std::vector<int> shown;
    for (int i = from; i <= to; ++i) {
      if (list.GetBaseItemViewsHolderIfVisible(i)) shown.push_back(i);
    }
    return shown;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
  }
  // World y runs upwards from the viewport's bottom edge, so an item at the viewport's start has
  // its top at 600.
  static float Top(ItemHolder& holder) { return holder.Root()->GetWorldCorners()[1].y; }

  GameObject& canvas = MakeCanvas();
};

TEST_F(RecyclingListTest, OnlyItemsInSightHaveHoldersAndScrollingReusesThem) {
  auto& list = MakeList<TestList>();
  EXPECT_FALSE(list.IsInitialized());
  Frame();
  ASSERT_TRUE(list.IsInitialized());

  BoundItemList<std::string> models(list);
  models.ResetItems(std::vector<std::string>(50, "model"));
  EXPECT_EQ(list.GetItemsCount(), 50);
  // Item 6 would start at 600, exactly at the viewport's end, and so is not in sight.
  EXPECT_EQ(list.bound, Range(0, 5)) << "bound in ascending order";
  EXPECT_EQ(list.CreatedHoldersCount(), 6);
  ItemHolder* third = list.GetItemViewsHolderIfVisible(2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->label->GetText(), "Item 2");
  EXPECT_FLOAT_EQ(Top(*third), 600 - 200);
  EXPECT_FLOAT_EQ(list.Parameters().content->GetRect().height, 5000);

  list.bound.clear();
  list.ScrollTo(30);
  // Item 30 starts at 3000 and the viewport ends at 3600. None of the old items 0 to 5 remains in
  // sight, so all six holders are free for the new ones.
  EXPECT_EQ(Visible(list, 0, 49), Range(30, 35));
  EXPECT_EQ(list.bound, Range(30, 35));
  EXPECT_EQ(list.CreatedHoldersCount(), 6) << "the six holders came back";
  EXPECT_FLOAT_EQ(Top(*list.GetItemViewsHolderIfVisible(30)), 600);

  // Scrolling the scroll rect runs a pass too.
  list.GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
  Frame();
  // Position 0 is the bottom: 5000 - 600 = 4400, where item 44 starts.
  EXPECT_EQ(Visible(list, 0, 49), Range(44, 49));
  EXPECT_EQ(list.CreatedHoldersCount(), 6);
  // The index is clamped to 49, whose start of 4900 is then clamped to the greatest distance,
  // 4400.
  list.ScrollTo(1000);
  EXPECT_EQ(Visible(list, 0, 49), Range(44, 49)) << "an index past the end scrolls to the end";

  // Fewer items: the holders stay, the surplus ones wait, the content comes back into range.
  list.bound.clear();
  models.ResetItems({"a", "b", "c"});
  EXPECT_EQ(list.bound, Range(0, 2));
  // Three items are 300 long, shorter than the viewport, so the only distance left is 0.
  EXPECT_EQ(list.ScrollDistance(), 0);
  EXPECT_EQ(list.CreatedHoldersCount(), 6);
  // All six roots are still under the content; the three waiting for reuse are inactive.
  int active = 0;
  for (Transform* child : list.Parameters().content->Children()) {
    active += child->GetGameObject().ActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(active, 3);
}

TEST_F(RecyclingListTest, ItemSizesMoveTheItemsAfterThem) {
  auto& list = MakeList<TestList>();
  Frame();
  list.ResetItems(20);
  EXPECT_EQ(list.RequestChangeItemSizeAndUpdateLayout(1, 250), 250);
  // Item 1 now runs from 100 to 350, so item 2 starts at 350.
  EXPECT_FLOAT_EQ(Top(*list.GetItemViewsHolderIfVisible(2)), 600 - 350);
  // Items 3 and 4 start at 450 and 550; item 5 starts at 650, beyond the viewport.
  EXPECT_EQ(Visible(list, 0, 19), Range(0, 4));
  EXPECT_FLOAT_EQ(list.MaxScrollDistance(), 20 * 100 + 150 - 600);
  EXPECT_THROW(list.RequestChangeItemSizeAndUpdateLayout(20, 10), std::out_of_range);
}

TEST_F(RecyclingListTest, ForcedRebindsAreRefusedDuringAPass) {
  auto& list = MakeList<TestList>();
  Frame();
  list.ResetItems(20);
  list.bound.clear();
  list.ForceUpdateViewsHolderIfVisible(4);
  // Nothing is bound and nothing is thrown for an item without a holder.
  list.ForceUpdateViewsHolderIfVisible(15);  // out of sight
  EXPECT_EQ(list.bound, std::vector<int>{4});

  int refused = 0;
  list.onBind = [&](ItemHolder&) {
    // Caught inside the bind, so the pass itself goes on to the remaining items.
    try {
      list.ForceUpdateViewsHolderIfVisible(0);
    } catch (const std::logic_error&) {
      ++refused;
    }
  };
  list.ScrollTo(10);
  // Items 10 to 15 replace 0 to 5, and each of the six binds tries the call once.
  EXPECT_EQ(refused, 6);
}

TEST_F(RecyclingListTest, AHolderShowsOnlyItemsItMayBeRecycledFor) {
  auto& list = MakeList<TestList>();
  // A waiting holder still has the index it showed last, so the rule compares the parity of the
  // old item with that of the new one.
  list.recyclable = [](ItemHolder& h, int index) { return h.ItemIndex() % 2 == index % 2; };
  Frame();
  list.ResetItems(40);
  std::vector<std::pair<ItemHolder*, int>> seen;
  list.onBind = [&](ItemHolder& h) { seen.emplace_back(&h, h.ItemIndex()); };
  // Each step of 3 swaps part of the visible items, so holders of both parities wait for reuse,
  // until the list reaches its end at item 34.
  for (int i = 0; i < 40; i += 3) list.ScrollTo(i);
  std::map<ItemHolder*, int> parity;
  for (auto [holder, index] : seen) {
    // The first binding of a holder sets its parity; emplace leaves that entry alone afterwards,
    // so every later binding is compared with the first.
    auto [it, fresh] = parity.emplace(holder, index % 2);
    EXPECT_EQ(it->second, index % 2);
  }
}

TEST_F(RecyclingListTest, ASmoothScrollArrivesOnUnscaledTime) {
  auto& list = MakeList<TestList>();
  Frame();
  list.ResetItems(50);
  // Scaled time stands still from here, so the scroll can only advance on unscaled time.
  loop.SetTimeScale(0);
  Task<> scrolled = list.SmoothScrollTo(20, 1.0f);
  EXPECT_TRUE(list.IsSmoothScrolling());
  loop.RunFor(0.5);
  // Halfway through, the content must be strictly between start and target; the exact point on the
  // curve is not checked.
  EXPECT_GT(list.ScrollDistance(), 0);
  EXPECT_LT(list.ScrollDistance(), 2000);
  EXPECT_FALSE(scrolled.IsCompleted());
  // Together 1.1 seconds, a little over the duration, so the last step reaches the target.
  loop.RunFor(0.6);
  EXPECT_TRUE(scrolled.IsCompleted());
  EXPECT_FLOAT_EQ(list.ScrollDistance(), 2000);
  EXPECT_NE(list.GetItemViewsHolderIfVisible(20), nullptr);

  Task<> stopped = list.SmoothScrollTo(0, 3.0f);
  loop.RunFor(0.1);
  list.StopScrollingIfAny();
  // A stopped scroll completes its task just as one that arrived does.
  EXPECT_TRUE(stopped.IsCompleted());
  EXPECT_FALSE(list.IsSmoothScrolling());
}

TEST_F(RecyclingListTest, AGridLaysCellsOutInRowsAndBindsTheCellsInSight) {
  auto& grid = MakeList<TestGrid>({100, 100});
  Frame();
  grid.ResetItems(10);
  // 300 across holds three cells of 100, so ten cells make four rows, the last with a single cell.
  EXPECT_EQ(grid.CellsPerGroup(), 3);
  EXPECT_EQ(grid.bound, Range(0, 9)) << "four rows of 100 fit a 600 viewport";
  ItemHolder* cell5 = grid.GetCellViewsHolderIfVisible(5);
  ASSERT_NE(cell5, nullptr);
  EXPECT_EQ(cell5->label->GetText(), "Cell 5");
  const auto corners = cell5->Root()->GetWorldCorners();
  // Cell 5 is in row 1, column 2: its left edge is at 2 * 100 and its top one row below 600.
  EXPECT_FLOAT_EQ(corners[0].x, 200);
  EXPECT_FLOAT_EQ(corners[1].y, 600 - 100);
  // Row 3 is in sight and has room for cell 10, but the grid has only cells 0 to 9.
  EXPECT_EQ(grid.GetCellViewsHolderIfVisible(10), nullptr);

  grid.ResetItems(40);
  grid.bound.clear();
  grid.ForceUpdateViewsHolderIfVisible(1);  // a row
  // Row 1 covers cells 3 to 5, and all three are bound again.
  EXPECT_EQ(grid.bound, Range(3, 5));
  grid.ScrollTo(31);
  // 40 cells make 14 rows, 1400 long. Cell 31 is in row 10, which starts at 1000, beyond the
  // greatest distance of 800.
  EXPECT_FLOAT_EQ(grid.ScrollDistance(), 1400 - 600) << "row 10 would be past the end";
  EXPECT_NE(grid.GetCellViewsHolderIfVisible(39), nullptr);
}

}  // namespace
}  // namespace platform::ui
