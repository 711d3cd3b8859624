/*
 * Runs the list, grid and multi-template adapters over a small scene and checks which presenter
 * each cell view gets and in what order it is called. The presenters here write their calls, with
 * their own number, into the shared journal, which tests clear just before the step they examine.
 * A test builds the scene, hands the template to the adapter's parameters, fills the list through
 * InitItemAdapter, then scrolls or refills and compares the result. Presenter numbers come from
 * static counters that the fixture constructors set back to 0, so numbering starts at 1 in each
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"
#include "platform/ui/controls/scroll_rect.hpp"
#include "platform/ui/core/canvas.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/mask.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"
#include "screenflow/adapters/basic_grid_adapter.hpp"
#include "screenflow/adapters/basic_list_adapter.hpp"
#include "screenflow/adapters/multiple_prefabs_list_adapter.hpp"
#include "screenflow/testing/screen_flow_test.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace screenflow {
namespace {

using ::testing::ElementsAre;
using namespace screenflow::testkit;
using platform::GameObject;
using platform::RectTransform;

class ItemView : public TViewMono {};
// Sits on the short rows' template, so those cells bind only if the lookup for ItemView also
// accepts a derived view.
class OtherView : public ItemView {};

// Writes what the adapter does with it: "bind 3 as P1".
class ItemPresenter : public BaseUIItemPresenter<ItemView, std::string> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;
  // Leaves only the inherited constructors, so the container has to supply their arguments.
  ItemPresenter() = delete;

  void SetView(ItemView* view) override {
    // The base needs the view too: the grid test reads it back through View().
    BaseUIItemPresenter::SetView(view);
    Write("view");
  }
  void OnViewReady() override { Write("ready"); }
  void BindData(const std::string& model) override {
    shown = model;
    Write("bind " + model);
  }
  void Dispose() override {
    // Written before the clear, so the line still names the item being left, as in "dispose 0 as
    // P1".
    Write("dispose " + shown);
    shown.clear();
  }

  std::string shown;
  const int id = ++count;
  static inline int count = 0;

 protected:
  void Write(const std::string& what) { journal.push_back(what + " as P" + std::to_string(id)); }
};

// Builds the scene for whichever adapter is tested. Tests set the template themselves because the
// parameter differs: itemPrefab for the list, cellPrefab for the grid, itemPrefabs for several
// templates.
template <class Adapter>
class RecyclingAdapterTest : public ScreenFlowTest {
 protected:
  RecyclingAdapterTest() {
    ItemPresenter::count = 0;
    Boot();
  }

  GameObject& Make(const std::string& name, GameObject& parent, platform::Vector2 size) {
    GameObject& object =
        engine.CreateGameObject(name, &parent.GetTransform(), platform::TransformKind::Rect);
    // The cast holds because the object was created with TransformKind::Rect.
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    // Both anchors share one point, so the rect does not stretch with its parent and the size
    // delta is its full size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    return object;
  }

  // A 300 x 600 viewport over a content panel; cells of 300 x 100 (or 100 x 100 in a grid).
  Adapter& MakeList(platform::Vector2 cellSize = {300, 100}) {
    GameObject& canvas = engine.CreateGameObject("Canvas", nullptr, platform::TransformKind::Rect);
    canvas.AddComponent<platform::ui::Canvas>();
    GameObject& viewport = Make("List", canvas, {300, 600});
    viewport.AddComponent<platform::ui::Image>();
    viewport.AddComponent<platform::ui::Mask>();
    auto& scroll = viewport.AddComponent<platform::ui::ScrollRect>();
    scroll.SetContent(
        &static_cast<RectTransform&>(Make("Content", viewport, {300, 0}).GetTransform()));
    scroll.SetHorizontal(false);
    scroll.SetMovementType(platform::ui::ScrollRect::MovementType::Clamped);
    cell = &Make("Cell", viewport, cellSize);
    // The view sits on a child, so binding has to search below the cell's root to find it.
    GameObject& face = Make("Face", *cell, cellSize);
    face.AddComponent<ItemView>();
    // The template parameters are still unset here; the caller assigns them before it awaits
    // InitItemAdapter.
    return viewport.AddComponent<Adapter>();
  }

  // Consecutive numbers as text: Items(3, 100) gives "100", "101", "102".
  static std::vector<std::string> Items(int count, int from = 0) {
    std::vector<std::string> items;
    for (int i = from; i < from + count; ++i) items.push_back(std::to_string(i));
    return items;
  }

  platform::input::Input input{loop};
  platform::input::Screen screen{1080, 1920};
  // Null until MakeList runs, so a test calls that before it takes the template from here.
  GameObject* cell = nullptr;
};

using List = BasicListAdapter<std::string, ItemView, ItemPresenter>;
using ListTest = RecyclingAdapterTest<List>;
static_assert(platform::Reflected<List>, "a list's parameters are set in scene files");

TEST_F(ListTest, EachCellViewGetsOnePresenterAndReusedCellsAreDisposedThenBound) {
  List& list = MakeList();
  list.Parameters().itemPrefab = &static_cast<RectTransform&>(cell->GetTransform());
  Finish(list.InitItemAdapter(Items(50)));
  // A 600-high viewport shows 600 / 100 = 6 cells, so 50 items need only 6 presenters.
  EXPECT_EQ(ItemPresenter::count, 6);
  EXPECT_THAT(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              ElementsAre("view as P1", "ready as P1", "bind 0 as P1"));
  EXPECT_EQ(list.GetPresenterAtIndex(2)->shown, "2");

  journal.clear();
  list.ScrollTo(1);
  // Items 1 to 6 are now visible. Only the cell of item 0 left the viewport and came back for item
  // 6; the five that stayed are not bound again.
  EXPECT_THAT(journal, ElementsAre("dispose 0 as P1", "bind 6 as P1"));
  EXPECT_EQ(list.GetPresenterAtIndex(6)->id, 1);
  // The presenter moved on: it no longer answers for the item it left.
  EXPECT_THROW(list.GetPresenterAtIndex(0), std::out_of_range);
  EXPECT_EQ(ItemPresenter::count, 6);
}

TEST_F(ListTest, ARefillKeepsThePresentersAndARefreshRebindsEveryVisibleCell) {
  List& list = MakeList();
  list.Parameters().itemPrefab = &static_cast<RectTransform&>(cell->GetTransform());
  Finish(list.InitItemAdapter(Items(50)));
  list.ScrollTo(30);
  journal.clear();
  list.ForceUpdateFullVisibleItems();
  // Counts bind lines only, since each rebound cell also writes a dispose line.
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const std::string& line) { return line.starts_with("bind "); }),
            6);

  Finish(list.InitItemAdapter(Items(3, 100)));
  // Presenters belong to cell views, not items, so shrinking from 50 items to 3 builds none and
  // drops none.
  EXPECT_EQ(ItemPresenter::count, 6);
  EXPECT_EQ(list.GetPresenterAtIndex(0)->shown, "100");
  // An index entry is erased only when its presenter moves. Three presenters move from items among
  // 30 to 35 to items 0 to 2, the other three keep their old entries: 3 + 3 = 6.
  EXPECT_EQ(list.GetPresenters().size(), 6u);  // items 0-2 now, and what the idle cells last showed
}

using Grid = BasicGridAdapter<std::string, ItemView, ItemPresenter>;
using GridTest = RecyclingAdapterTest<Grid>;
static_assert(platform::Reflected<Grid>);

TEST_F(GridTest, EveryVisibleCellIsBoundWithItsOwnPresenter) {
  Grid& grid = MakeList({100, 100});
  grid.Parameters().cellPrefab = &static_cast<RectTransform&>(cell->GetTransform());
  Finish(grid.InitItemAdapter(Items(40)));
  // The viewport is 300 wide and a cell 100, which gives 3 per row.
  ASSERT_EQ(grid.CellsPerGroup(), 3);
  EXPECT_EQ(ItemPresenter::count, 18);  // 6 rows of 3
  std::set<const ItemView*> views;
  for (int i = 0; i < 18; ++i) {
    const auto& presenter = grid.GetPresenterAtIndex(i);
    EXPECT_EQ(presenter->shown, std::to_string(i));
    views.insert(presenter->View());
  }
  // A set drops repeats, so 18 entries mean that no two presenters share a view.
  EXPECT_EQ(views.size(), 18u);
}

// Two kinds of rows with their own templates and presenter classes.
struct Row : MultiplePrefabsModel {
  Row(std::string text, bool tall) : text(std::move(text)), tall(tall) {}
  std::string PrefabName() const override { return tall ? "Tall" : "Short"; }
  const ItemPresenterClass& PresenterType() const override;
  std::string text;
  bool tall;
};

// The common base to which the adapter casts each presenter it builds. Every bind checks the row's
// kind against the presenter's own, so a cell reused across kinds is reported at once.
class RowPresenter : public BaseUIItemPresenter<ItemView, Row> {
 public:
  using BaseUIItemPresenter::BaseUIItemPresenter;
  void OnViewReady() override { journal.push_back("ready " + Name()); }
  void BindData(const Row& row) override {
    shown = row.text;
    EXPECT_EQ(row.tall, Tall()) << "a row bound to a presenter of the other kind";
    journal.push_back("bind " + row.text + " " + Name());
  }
  void Dispose() override {
    journal.push_back("dispose " + shown + " " + Name());
    shown.clear();
  }
  virtual bool Tall() const = 0;
  std::string Name() const { return "R" + std::to_string(id); }

  std::string shown;
  // Tall and short presenters draw from one counter, so a name such as R2 is not given to both
  // kinds.
  const int id = ++count;
  static inline int count = 0;
};

class TallPresenter final : public RowPresenter {
 public:
  using RowPresenter::RowPresenter;
  bool Tall() const override { return true; }
};

class ShortPresenter final : public RowPresenter {
 public:
  using RowPresenter::RowPresenter;
  bool Tall() const override { return false; }
};

// Defined after the presenters because they need Row first. Two tall rows return the same object,
// which is how the adapter sees that a cell can pass between them.
const ItemPresenterClass& Row::PresenterType() const {
  return tall ? ItemPresenterClassOf<TallPresenter>() : ItemPresenterClassOf<ShortPresenter>();
}

using Multi = MultiplePrefabsListAdapter<Row, ItemView, RowPresenter>;
static_assert(platform::Reflected<Multi>);

class MultiTest : public RecyclingAdapterTest<Multi> {
 protected:
  // The base constructor resets only ItemPresenter's counter; the row presenters have their own.
  MultiTest() { RowPresenter::count = 0; }

  // The object names must equal what Row::PrefabName returns, since the adapter looks templates up
  // by them; an unknown name ends in std::out_of_range. The plain cell from MakeList is not used.
  Multi& MakeMulti() {
    Multi& list = MakeList();
    GameObject& viewport = list.GetGameObject();
    GameObject& tall = Make("Tall", viewport, {300, 120});
    Make("Face", tall, {300, 120}).AddComponent<ItemView>();
    GameObject& shortRow = Make("Short", viewport, {300, 80});
    Make("Face", shortRow, {300, 80}).AddComponent<OtherView>();
    list.Parameters().itemPrefabs = {static_cast<RectTransform*>(&tall.GetTransform()),
                                     static_cast<RectTransform*>(&shortRow.GetTransform())};
    return list;
  }
  // A row is tall when its index divides by tallEvery: with 3, rows 0, 3 and 6 are tall; with 1,
  // each row is.
  static std::vector<std::shared_ptr<Row>> Rows(int count, int tallEvery = 3) {
    std::vector<std::shared_ptr<Row>> rows;
    for (int i = 0; i < count; ++i) {
      rows.push_back(std::make_shared<Row>(std::to_string(i), i % tallEvery == 0));
    }
    return rows;
  }
};

TEST_F(MultiTest, ItemsTakeTheirTemplatesHeightAndCellsNeverChangeTheirKind) {
  Multi& list = MakeMulti();
  auto rows = Rows(60);
  Finish(list.InitItemAdapter(rows));
  EXPECT_FLOAT_EQ(list.GetItemSize(0), 120);
  EXPECT_FLOAT_EQ(list.GetItemSize(1), 80);
  for (int top = 0; top < 50; top += 7) {
    list.ScrollTo(top);
    // At most two of five neighbouring rows are tall, so they take up to 2 x 120 + 3 x 80 = 480 of
    // the 600 available.
    for (int i = top; i < top + 5; ++i) {
      if (auto* holder = list.GetItemViewsHolderIfVisible(i)) {
        // The root bears its template's name, so a short cell reused for a tall row would show up
        // here.
        EXPECT_EQ(holder->Root()->Name(), rows[static_cast<std::size_t>(i)]->PrefabName());
      }
    }
  }
}

TEST_F(MultiTest, AReusedCellKeepsOnePresenterAndEachBindingIsDisposedOnce) {
  Multi& list = MakeMulti();
  Finish(list.InitItemAdapter(Rows(60, 1)));  // all tall
  const int made = RowPresenter::count;
  journal.clear();
  list.ScrollTo(10);  // every cell now shows another row
  // An empty journal would skip the loop below and prove nothing.
  ASSERT_FALSE(journal.empty());
  for (std::size_t i = 0; i < journal.size(); i += 2) {
    // Each reused cell: its presenter's binding ends, then the same presenter binds the new row.
    ASSERT_TRUE(journal[i].starts_with("dispose ")) << journal[i];
    // Keeps the space before the name, as in " R2", so that R12 cannot pass for R2.
    const std::string presenter = journal[i].substr(journal[i].rfind(' '));
    EXPECT_TRUE(journal[i + 1].starts_with("bind ") && journal[i + 1].ends_with(presenter))
        << journal[i + 1];
  }
  EXPECT_EQ(RowPresenter::count, made);

  // A refill ends every binding once, and rows of the other kind get presenters of their own.
  journal.clear();
  Finish(list.InitItemAdapter(Rows(60, 2)));
  std::map<std::string, int> disposals;
  for (const auto& line : journal) {
    // The key holds both row text and presenter name, so ending the same binding twice raises its
    // count to 2.
    if (line.starts_with("dispose ")) ++disposals[line];
  }
  for (const auto& [line, times] : disposals) EXPECT_EQ(times, 1) << line;
}

}  // namespace
}  // namespace screenflow
