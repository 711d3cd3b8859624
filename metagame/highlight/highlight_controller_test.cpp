/*
 * Runs the highlight against a booted screen flow with a small home view and the overlay prefab
 * from the content folder. The fixture opens the home screen and creates the overlay, and each
 * test then awaits SetHighlight and looks at canvases, buttons, hands or the scroll position.
 * Clicks are made by invoking the button's event directly, so no pointer input or hit testing
 * takes part. Frames are stepped only where a result needs time, such as removed components,
 * retries and delays.
 */
#include "metagame/highlight/highlight_controller.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/di/i_dependency_container.hpp"
#include "metagame/ui/tavex_ui_components.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/ui/controls/scroll_rect.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/mask.hpp"
#include "platform/ui/recycling/bound_item_list.hpp"
#include "platform/ui/recycling/list_adapter.hpp"
#include "platform/ui/ui_components.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"
#include "screenflow/testing/screen_flow_test.hpp"
#include "screenflow/testing/test_presenters.hpp"

namespace metagame {
namespace {

using screenflow::testkit::Home;

// A list whose fifth cell's element is named "Target" (the others "Item").
struct CellHolder : platform::ui::BaseItemViewsHolder {
  // Nothing is collected, because UpdateViewsHolder looks up the elements itself.
  void CollectViews() override {}
};
class TargetList : public platform::ui::ListAdapter<platform::ui::BaseParams, CellHolder> {
 protected:
  std::unique_ptr<CellHolder> CreateViewsHolder(int itemIndex) override {
    auto holder = std::make_unique<CellHolder>();
    holder->Init(*parameters.itemPrefab, *parameters.content, itemIndex);
    return holder;
  }
  void UpdateViewsHolder(CellHolder& holder) override {
    for (auto* element :
         holder.Root()->GetGameObject().GetComponentsInChildren<HighlightElement>()) {
      // Cells are reused for other items, so the name is set in both cases; a cell that once
      // showed item 4 would otherwise stay "Target". The index counts from 0, which makes 4 the
      // fifth cell.
      element->GetGameObject().SetName(holder.ItemIndex() == 4 ? "Target" : "Item");
    }
  }
};

// Builds the JSON of one view object with an image and a HighlightElement. The default children
// value is null, and the member is then left out altogether.
platform::Json Element(const std::string& name, bool button, platform::Json children = {}) {
  platform::Json components = {{{"class", "Image"}}, {{"class", "HighlightElement"}}};
  if (button) components.push_back({{"class", "Button"}});
  platform::Json object = {
      {"name", name}, {"rect", platform::Json::object()}, {"components", components}};
  if (!children.is_null()) object["children"] = std::move(children);
  return object;
}

class HighlightTest : public screenflow::testkit::ScreenFlowTest {
 protected:
  HighlightTest() {
    // Component classes have to be registered before a view or prefab that names them is
    // instantiated.
    platform::ui::RegisterComponents(engine.Components());
    RegisterTavexUIComponents(engine.Components());
    screenflow::testkit::RegisterTestViews(engine.Components());
    engine.Components().Register<TargetList>();
    std::ifstream in(BRAMBLET_TESTDATA_DIR "/../content/Views/HighlightOverlay.prefab");
    AddView("HighlightOverlay",
            platform::Json::parse(std::string(std::istreambuf_iterator<char>(in), {})));
    // BtnInner sits inside Panel, so a path can name an element together with its container.
    AddView("HomeView", {{"name", "HomeView"},
                         {"rect", platform::Json::object()},
                         {"components", {{{"class", "HomeView"}}}},
                         {"children",
                          {Element("Label", false), Element("BtnPlay", true),
                           Element("Panel", false, {Element("BtnInner", true)})}}});
    Boot();
    // Registered so that a path can begin with "Home"; TryFind looks up presenter classes only in
    // this registry.
    Resolve<screenflow::ScreenPresenterRegistry>()->Register<Home>();
    home = Finish(Manager().OpenScreen<Home>());
    platform::storage::AssetHandle handle =
        Resolve<framework::IGameAssets>()->LoadAssetAsync<platform::Prefab>("HighlightOverlay");
    loop.RunUntil([&] { return handle.IsDone(); }, 100);
    // Created through the container, which supplies the screen manager and signal bus that the
    // controller's Construct takes.
    platform::GameObject& overlay = Resolve<framework::IDependencyContainer>()->InstantiatePrefab(
        handle.Result<platform::Prefab>()->Root());
    highlight = overlay.GetComponent<HighlightController>();
  }

  platform::GameObject& InHome(const char* path) {
    return home->CurrentTransform()->Find(path)->GetGameObject();
  }
  platform::GameObject& Dim() { return highlight->GetTransform().Find("Dim")->GetGameObject(); }
  static platform::ui::Canvas* CanvasOf(platform::GameObject& object) {
    auto* canvas = object.GetComponent<platform::ui::Canvas>();
    // A canvas counts as lifted only while it overrides sorting. That lets a test ask in the frame
    // in which the element was given back, when the component itself may still be there.
    return canvas && canvas->OverrideSorting() ? canvas : nullptr;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Dereferences each Ref untested, so it is for use while the elements of the step exist.
    for (const auto& e : highlight->HighlightObjects()) names.push_back(e->Name());
    return names;
  }
  std::vector<platform::GameObject*> ActiveHands() const {
    std::vector<platform::GameObject*> hands;
    // Searching below the controller is enough, since ShowHand creates its copies as children of
    // it.
    for (auto* hand : highlight->GetGameObject().GetComponentsInChildren<HighlightHand>()) {
      hands.push_back(&hand->GetGameObject());
    }
    return hands;
  }

  std::shared_ptr<Home> home;
  HighlightController* highlight = nullptr;
  int ended = 0;
};

TEST_F(HighlightTest, AClickableStepLiftsTheOuterElementsAndOnlyTheirButtonEndsIt) {
  platform::GameObject& panel = InHome("Panel");
  const int siblingIndex = panel.GetTransform().GetSiblingIndex();
  // The panel's first button is BtnInner, which the path also names by itself, so two elements
  // lead to the same button. The callback must still run just once.
  Finish(highlight->SetHighlight("Home|Panel|BtnInner|BtnPlay", true, [this] { ++ended; }));
  EXPECT_TRUE(highlight->GetGameObject().ActiveSelf());
  // Buttons were found, so the full-screen button is hidden and a tap elsewhere does not end the
  // step.
  EXPECT_FALSE(Dim().ActiveSelf());
  platform::ui::Canvas* lifted = CanvasOf(panel);
  ASSERT_NE(lifted, nullptr);
  EXPECT_EQ(lifted->SortingOrder(), 1);
  EXPECT_EQ(lifted->SortingLayerName(), "UI");
  EXPECT_NE(panel.GetComponent<platform::ui::GraphicRaycaster>(), nullptr);
  EXPECT_EQ(CanvasOf(InHome("Panel/BtnInner")), nullptr);  // inside the panel: not lifted itself
  EXPECT_NE(CanvasOf(InHome("BtnPlay")), nullptr);

  InHome("Panel/BtnInner").GetComponent<platform::ui::Button>()->OnClick().Invoke();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(highlight->GetGameObject().ActiveSelf());
  // The added canvas and raycaster are gone only after a frame, while the overlay was already off
  // right after the click.
  Step();
  EXPECT_EQ(panel.GetComponent<platform::ui::Canvas>(), nullptr);
  EXPECT_EQ(panel.GetComponent<platform::ui::GraphicRaycaster>(), nullptr);
  EXPECT_EQ(panel.GetTransform().GetSiblingIndex(), siblingIndex);
  EXPECT_EQ(&panel.GetTransform().Parent()->GetGameObject(),
            &home->CurrentTransform()->GetGameObject());
  // BtnPlay was also a way to end the step, and its listener has to go even though another button
  // was the one clicked.
  InHome("BtnPlay").GetComponent<platform::ui::Button>()->OnClick().Invoke();
  EXPECT_EQ(ended, 1);  // the step's listeners went with it
}

TEST_F(HighlightTest, WhenAnyTapWillDoTheOverlayButtonEndsTheStep) {
  // Searches the whole root canvas, so the label is found without naming the screen that holds it.
  Finish(highlight->SetHighlight("RootUICanvas|Label", false, [this] { ++ended; }));
  EXPECT_TRUE(Dim().ActiveSelf());
  EXPECT_NE(CanvasOf(InHome("Label")), nullptr);
  Dim().GetComponent<platform::ui::Button>()->OnClick().Invoke();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(highlight->GetGameObject().ActiveSelf());
}

TEST_F(HighlightTest, AClickableStepWithoutAButtonStillEndsOnTheOverlay) {
  Finish(highlight->SetHighlight("Home|Label", true, [this] { ++ended; }));
  // No button was bound, so the full-screen button must take over although the step is clickable;
  // otherwise nothing could end it.
  ASSERT_TRUE(Dim().ActiveSelf());
  Dim().GetComponent<platform::ui::Button>()->OnClick().Invoke();
  EXPECT_EQ(ended, 1);
}

TEST_F(HighlightTest, AFirstPartNamingNoPresenterSearchesTheCurrentScreenAndComesLast) {
  Finish(highlight->SetHighlight("Label|BtnPlay"));
  // "Label" is no listed presenter, so it is added after "BtnPlay", and the elements follow that
  // order and not the order written.
  EXPECT_THAT(Names(), ::testing::ElementsAre("BtnPlay", "Label"));
}

TEST_F(HighlightTest, ANewStepGivesThePreviousElementsBackBeforeItsLookup) {
  Finish(highlight->SetHighlight("Home|Panel"));
  ASSERT_NE(CanvasOf(InHome("Panel")), nullptr);
  Finish(highlight->SetHighlight("Home|BtnPlay"));
  EXPECT_EQ(CanvasOf(InHome("Panel")), nullptr);
  EXPECT_FALSE(InHome("Panel").GetComponent<HighlightElement>()->IsActive());
  EXPECT_THAT(Names(), ::testing::ElementsAre("BtnPlay"));
  // Lets the components removed from the panel disappear before it is lifted a second time.
  Step();
  Finish(highlight->SetHighlight("Home|Panel"));  // lifted again in a later frame
  EXPECT_NE(CanvasOf(InHome("Panel")), nullptr);
}

TEST_F(HighlightTest, ALookupGivesUpAfterAHundredFramesWithAnErrorLine) {
  platform::ConsoleCapture console;
  platform::Task<> step = highlight->SetHighlight("Home|Missing", true, [this] { ++ended; });
  // The call itself makes the first try, so 98 frames bring the count to 99. The hundredth comes
  // with the next frame, and the step must still be open here.
  Step(98);
  EXPECT_FALSE(step.IsCompleted());
  Step(2);
  // Giving up completes the task and does not fail it; the caller sees no exception, only the
  // error line.
  ASSERT_TRUE(step.IsCompleted());
  EXPECT_THAT(console.Texts(platform::LogLevel::Error),
              ::testing::ElementsAre("Highlight object not found"));
  EXPECT_FALSE(highlight->GetGameObject().ActiveSelf());
  EXPECT_EQ(ended, 0);
}

TEST_F(HighlightTest, HandsAppearOneByOneAndTurningOffReturnsEachHandOnce) {
  Finish(highlight->SetHighlight("Home|Label|BtnPlay"));
  // The lower-case "bottom" is not a known anchor and gives the angle 0. The single parameter is
  // the delay, 0.5 s or 500 ms.
  highlight->ConfigHand(TypeConfigHand::AppearOneByOneWithDelay, {100, 100}, 0.5f, "bottom", {},
                        {0.5f});
  ASSERT_EQ(ActiveHands().size(), 1u);
  platform::GameObject* first = ActiveHands().front();
  EXPECT_EQ(first->GetTransform().Position(), InHome("Label").GetTransform().Position());
  // Just past the first delay of 0.5 s and well before 1 s, when the hand on the second element
  // would be returned.
  loop.RunFor(0.52);
  ASSERT_EQ(ActiveHands().size(), 1u);
  EXPECT_EQ(ActiveHands().front(), first);  // the same hand, back from the pool
  EXPECT_EQ(first->GetTransform().Position(), InHome("BtnPlay").GetTransform().Position());
  highlight->TurnOffHighlight();
  loop.RunFor(1);  // the flow was ended with the step: it returns nothing twice

  Finish(highlight->SetHighlight("Home|Label|BtnPlay"));
  highlight->ConfigHand(TypeConfigHand::AllAppear, {100, 100}, 0.5f, "TopLeft", {}, {});
  const auto hands = ActiveHands();
  ASSERT_EQ(hands.size(), 2u);
  // One hand comes from the pool and the other is a new copy. Had the first been queued twice,
  // both elements would have been given the same object.
  EXPECT_NE(hands[0], hands[1]);
  EXPECT_FLOAT_EQ(HighlightController::AnchorAngle("TopLeft"), -135);
  EXPECT_FLOAT_EQ(HighlightController::AnchorAngle("bottom"), 0);
}

TEST_F(HighlightTest, AnElementInAMaskedRecyclingListIsScrolledFullyIntoSight) {
  auto& view = home->CurrentTransform()->GetGameObject();
  auto& viewport =
      engine.CreateGameObject("List", &view.GetTransform(), platform::TransformKind::Rect);
  auto& rect = static_cast<platform::RectTransform&>(viewport.GetTransform());
  // With anchors and pivot at zero, the size delta is the size itself: a mask of 300 by 600.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({300, 600});
  viewport.AddComponent<platform::ui::Image>();
  viewport.AddComponent<platform::ui::Mask>();
  auto& scroll = viewport.AddComponent<platform::ui::ScrollRect>();
  auto& content =
      engine.CreateGameObject("Content", &viewport.GetTransform(), platform::TransformKind::Rect);
  scroll.SetContent(&static_cast<platform::RectTransform&>(content.GetTransform()));
  scroll.SetHorizontal(false);
  scroll.SetMovementType(platform::ui::ScrollRect::MovementType::Clamped);
  auto& cell =
      engine.CreateGameObject("Cell", &viewport.GetTransform(), platform::TransformKind::Rect);
  static_cast<platform::RectTransform&>(cell.GetTransform()).SetSizeDelta({300, 130});
  auto& item = engine.CreateGameObject("Item", &cell.GetTransform(), platform::TransformKind::Rect);
  auto& itemRect = static_cast<platform::RectTransform&>(item.GetTransform());
  // Stretches the item over its cell, so its corners are the cell's and its sides touch the edges
  // of the mask. That is the case in which a strict comparison would never accept it.
  itemRect.SetAnchorMin({0, 0});
  itemRect.SetAnchorMax({1, 1});
  itemRect.SetSizeDelta({0, 0});
  item.AddComponent<HighlightElement>();
  auto& list = viewport.AddComponent<TargetList>();
  list.Parameters().itemPrefab = &static_cast<platform::RectTransform&>(cell.GetTransform());
  // Five cells of 130 reach 650, which is 50 more than the mask's height of 600.
  list.Parameters().defaultItemSize = 130;  // the fifth cell is cut by the bottom edge
  Step();
  platform::ui::BoundItemList<int> models(list);
  models.ResetItems(std::vector<int>(50, 0));

  // Looks the element up by name on each call, because the list decides which cell shows the fifth
  // item. The name is compared since the home view's own elements are found as well.
  const auto cut = [&] {
    for (auto* e : view.GetComponentsInChildren<HighlightElement>()) {
      if (e->Name() == "Target") {
        return static_cast<platform::RectTransform&>(e->GetTransform()).GetWorldCorners()[0].y <
               rect.GetWorldCorners()[0].y;
      }
    }
    return false;
  };
  // Without this the test could pass with no scrolling at all.
  ASSERT_TRUE(cut());
  Finish(highlight->SetHighlight("Home|Target"));
  ASSERT_THAT(Names(), ::testing::ElementsAre("Target"));
  const auto element =
      static_cast<platform::RectTransform&>(highlight->HighlightObjects().front()->GetTransform())
          .GetWorldCorners();
  const auto mask = rect.GetWorldCorners();
  EXPECT_GE(element[0].y, mask[0].y);  // the full-width cell is in sight, not scrolled past
  EXPECT_LE(element[2].y, mask[2].y);
  // The list starts at the top, at 1, and each step takes off 0.01, so fewer than ten steps were
  // made. Scrolling on towards the end of the list would fail here.
  EXPECT_GT(scroll.VerticalNormalizedPosition(), 0.9f);
}

}  // namespace
}  // namespace metagame
