/*
 * Drives the event system with simulated touches and mouse input and compares the exact order of
 * what the UI objects received. Handlers and click listeners append strings to the shared `events`
 * list, and Take empties it, so an expectation covers just what happened since the previous one.
 * The cases cover which object is hit (order, nested canvases, groups, masks), locking input
 * between and during events, enter and exit along the hierarchy, and a listener that throws.
 */
#include "platform/ui/events/event_system.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/console.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/mask.hpp"
#include "platform/ui/events/pointer_event_data.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"

namespace platform::ui {
namespace {

std::vector<std::string> events;

// Records the pointer events of its object as "<object>.<event>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
 public:
  void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
  void OnPointerExit(PointerEventData&) override { Log("Exit"); }
  void OnPointerDown(PointerEventData&) override { Log("Down"); }
  void OnPointerUp(PointerEventData&) override { Log("Up"); }
  void OnPointerClick(PointerEventData&) override { Log("Click"); }

 private:
  void Log(const char* what) { events.push_back(Name() + "." + what); }
};

class EventSystemTest : public testing::UiTest {
 protected:
  // The body runs after the member initializers below have made the event system and the canvas,
  // so anything logged by that setup or by an earlier test is dropped.
  EventSystemTest() { events.clear(); }

  // A button with an image covering `area` of the canvas, recording its clicks.
  Button& MakeButton(const std::string& name, Rect area, GameObject* parent = nullptr) {
    GameObject& o = MakeAt(name, parent ? *parent : canvas, area);
    o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    // `name` is captured by value because the listener runs long after this call has returned.
    button.OnClick().AddListener([name] { events.push_back(name + ".Clicked"); });
    return button;
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  using Events = std::vector<std::string>;
  EventSystem& system = MakeEventSystem();
  GameObject& canvas = MakeCanvas();
};

// Back spans 100 to 300 on both axes and Front 150 to 350, so (160, 160) lies in both, (120, 120)
// in Back alone and (500, 500) in neither.
TEST_F(EventSystemTest, ATapClicksTheTopMostTargetOnly) {
  MakeButton("Back", {100, 100, 200, 200});
  MakeButton("Front", {150, 150, 200, 200});  // later sibling: drawn over Back
  Tap({160, 160});
  EXPECT_EQ(Take(), (Events{"Front.Clicked"}));
  Tap({120, 120});
  EXPECT_EQ(Take(), (Events{"Back.Clicked"}));
  Tap({500, 500});
  EXPECT_EQ(Take(), Events{});
}

// Both taps land where the buttons overlap. Sorting order 1 lifts Back over its later sibling, but
// it counts only once Back's own canvas has a raycaster; until then the hit goes to Front.
TEST_F(EventSystemTest, ACanvasThatOverridesSortingLiftsItsGraphicsAboveLaterOnes) {
  Button& back = MakeButton("Back", {100, 100, 200, 200});
  MakeButton("Front", {150, 150, 200, 200});
  auto& lifted = back.GetGameObject().AddComponent<Canvas>();
  lifted.SetOverrideSorting(true);
  lifted.SetSortingOrder(1);
  Tap({160, 160});
  EXPECT_EQ(Take(), (Events{"Front.Clicked"})) << "a nested canvas without a raycaster is not hit";

  back.GetGameObject().AddComponent<GraphicRaycaster>();
  Tap({160, 160});
  EXPECT_EQ(Take(), (Events{"Back.Clicked"}));
}

// Back is a sibling of the panel and so outside its group, while Front is under it. Each tap hits
// (160, 160), inside both buttons, so the outcome shows whether Front was passed through, took the
// tap silently or was clicked.
TEST_F(EventSystemTest, CanvasGroupsLetPointersThroughOrSwitchControlsOff) {
  MakeButton("Back", {100, 100, 200, 200});
  GameObject& panel = MakeAt("Panel", canvas, {0, 0, 1080, 1920});
  Button& front = MakeButton("Front", {150, 150, 200, 200}, &panel);
  auto& group = panel.AddComponent<CanvasGroup>();

  group.SetBlocksRaycasts(false);
  Tap({160, 160});
  EXPECT_EQ(Take(), (Events{"Back.Clicked"}));

  // Blocking and interactable are separate: Front takes the hit again, so Back stays silent, but
  // its own click is switched off.
  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);
  Tap({160, 160});
  EXPECT_EQ(Take(), Events{}) << "a non-interactable front button still takes the tap";

  auto& own = front.GetGameObject().AddComponent<CanvasGroup>();
  own.SetIgnoreParentGroups(true);
  Tap({160, 160});
  EXPECT_EQ(Take(), (Events{"Front.Clicked"})) << "a group that ignores its parents";

  front.GetGameObject().SetActive(false);
  Tap({160, 160});
  EXPECT_EQ(Take(), (Events{"Back.Clicked"})) << "an inactive object is no target";
}

// The viewport ends at 200 on both axes while the button under it reaches beyond 250. Both taps
// come before the single Take, so one click in the list means that the tap at (250, 250) was
// clipped.
TEST_F(EventSystemTest, AMaskClipsTheTargetsUnderIt) {
  GameObject& viewport = MakeAt("Viewport", canvas, {100, 100, 100, 100});
  viewport.AddComponent<Mask>();
  MakeButton("Inside", {0, 0, 300, 300}, &viewport);
  Tap({150, 150});
  Tap({250, 250});
  EXPECT_EQ(Take(), (Events{"Inside.Clicked"}));
}

TEST_F(EventSystemTest, ADisabledEventSystemDeliversNothing) {
  MakeButton("Button", {100, 100, 200, 200});
  system.SetEnabled(false);
  Tap({150, 150});
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(EventSystem::Current(), &system) << "still current, so it can be switched back on";

  // A press held across the lock never clicks.
  system.SetEnabled(true);
  // Disabling forgets the pointer that holds the press. The release after the lock therefore
  // arrives on a new pointer whose pointerPress is null, and neither an up nor a click has a
  // target.
  input.BeginTouch(0, {150, 150});
  Frame();
  system.SetEnabled(false);
  Frame();
  system.SetEnabled(true);
  input.EndTouch(0);
  Frame();
  EXPECT_EQ(Take(), Events{});

  Tap({150, 150});
  EXPECT_EQ(Take(), (Events{"Button.Clicked"}));
}

// Switches the event system off when pressed, as a screen whose transition locks input does.
class LockOnPress : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override {
    events.push_back(Name() + ".Down");
    // Runs the system's OnDisable while PointerInputModule::Process is still on the stack, so the
    // module has to keep the pointer alive until Process returns.
    EventSystem::Current()->SetEnabled(false);
  }
};

// The lock comes on the press, halfway through the tap, so its release goes undelivered.
// IsPointerOverGameObject(0) is false because the finger's pointer was forgotten; after unlocking,
// a tap starts from a fresh one.
TEST_F(EventSystemTest, AHandlerThatLocksInputEndsItsPressAndTheNextTapWorks) {
  MakeButton("Button", {100, 100, 200, 200});
  MakeButton("Lock", {400, 100, 200, 200}).GetGameObject().AddComponent<LockOnPress>();
  Tap({450, 150});
  EXPECT_EQ(Take(), (Events{"Lock.Down"})) << "no click once locked";
  EXPECT_FALSE(system.IsPointerOverGameObject(0));

  system.SetEnabled(true);
  Tap({150, 150});
  EXPECT_EQ(Take(), (Events{"Button.Clicked"}));
}

// Item lies inside Panel and both record. Enter and exit travel up the hierarchy, whereas down, up
// and click go to one object, so Panel hears of the finger's arrival but not of its press.
TEST_F(EventSystemTest, PointerEventsFollowTheFingerAndTheMouse) {
  GameObject& panel = MakeAt("Panel", canvas, {0, 0, 500, 500});
  panel.AddComponent<Image>();
  panel.AddComponent<Recorder>();
  GameObject& item = MakeAt("Item", panel, {100, 100, 100, 100});
  item.AddComponent<Image>();
  item.AddComponent<Recorder>();

  input.BeginTouch(0, {150, 150});
  Frame();
  EXPECT_EQ(Take(), (Events{"Item.Enter", "Panel.Enter", "Item.Down"}));
  input.MoveTouch(0, {300, 300});
  Frame();
  EXPECT_EQ(Take(), (Events{"Item.Exit"})) << "the panel under both is not left";
  // The finger is now over Panel, so the up still goes to Item, which took the press, but the
  // click handler found under the finger is Panel and does not match it.
  input.EndTouch(0);
  Frame();
  EXPECT_EQ(Take(), (Events{"Item.Up", "Panel.Exit"})) << "released elsewhere: no click";

  input.MoveMouse({150, 150});
  Frame();
  EXPECT_EQ(Take(), (Events{"Item.Enter", "Panel.Enter"}));
  // No second enter is logged, since the mouse is still over Item. Its pointer also outlives the
  // release, unlike a finger's, so the default id of -1 still reports an object at the end.
  input.PressMouseButton(0);
  input.ReleaseMouseButton(0);
  Frame();
  Frame();
  EXPECT_EQ(Take(), (Events{"Item.Down", "Item.Up", "Item.Click"}));
  EXPECT_TRUE(system.IsPointerOverGameObject());
}

// The exception leaves the button's Invoke and is caught per component in ExecuteEvents::Execute,
// so the Recorder on the same object still gets its click. "Clicked" precedes "Click" because
// Button was added before Recorder and handlers run in component order.
TEST_F(EventSystemTest, AThrowingListenerIsLoggedAndTheClickPipelineCarriesOn) {
  Button& button = MakeButton("Button", {100, 100, 200, 200});
  button.GetGameObject().AddComponent<Recorder>();
  button.OnClick().AddListener([] { throw std::runtime_error("listener failed"); });
  ConsoleCapture capture;
  Tap({150, 150});
  EXPECT_TRUE(capture.Contains("listener failed"));
  EXPECT_EQ(Take(), (Events{"Button.Enter", "Button.Down", "Button.Up", "Button.Clicked",
                            "Button.Click", "Button.Exit"}));
}

}  // namespace
}  // namespace platform::ui
