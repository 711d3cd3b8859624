/*
 * Drives the desktop front end as a player would: a test builds a small scene on the fixture's
 * canvas or in the world, queues simulated window events, runs a frame and then checks pixels,
 * input state or what listeners heard. Queued events take effect through a following Frame(), so a
 * check placed before that call would see the old state. Pixels are sampled in screen coordinates,
 * counted from the lower left corner, while the simulated mouse events count from the upper left.
 * Sample points sit a few pixels inside or outside an edge, so moving a rectangle means moving its
 * samples too.
 */
#include "platform/desktop/desktop_front_end.hpp"

#include <gtest/gtest.h>

#include "platform/desktop/testing/desktop_test_fixture.hpp"
#include "platform/engine/material.hpp"
#include "platform/media/camera/camera.hpp"
#include "platform/media/render/mesh_renderer.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/input_field.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/core/mask.hpp"
#include "platform/ui/text/text.hpp"

namespace platform::desktop {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

using DesktopFrontEndTest = testing::DesktopTest;

TEST_F(DesktopFrontEndTest, TheScreenIsTheWindowAndAFrameShowsTheCanvasesInTheirOrder) {
  EXPECT_EQ(screen.Width(), kWidth);
  EXPECT_EQ(screen.Height(), kHeight);
  MakeImage("Background", canvas, {0, 0, kWidth, kHeight}, kRed);
  // Covers x 40 to 140 and y 100 to 140, which is why (41, 101) must be blue while (145, 120) and
  // (90, 145) must show the background.
  MakeImage("Button", canvas, {40, 100, 100, 40}, kBlue);
  // A canvas sorted above the first, though it is enabled earlier in the hierarchy's order.
  GameObject& top = MakeCanvas("Top");
  top.GetComponent<ui::Canvas>()->SetSortingOrder(5);
  // Covers x 120 to 140 and y 130 to 150, overlapping the button's upper right corner, so (130,
  // 139) lies in both and shows which canvas was drawn last.
  MakeImage("Badge", top, {120, 130, 20, 20}, kGreen);
  // Both canvases get an explicit order, 1 below 5, so the expected result doesn't rest on
  // creation order.
  canvas.GetComponent<ui::Canvas>()->SetSortingOrder(1);

  const FrameImage& frame = Frame();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_TRUE(Near(frame.At(10, 10), kRed));
  EXPECT_TRUE(Near(frame.At(41, 101), kBlue)) << "the button's lower left corner";
  EXPECT_TRUE(Near(frame.At(90, 120), kBlue));
  EXPECT_TRUE(Near(frame.At(145, 120), kRed)) << "just right of the button";
  EXPECT_TRUE(Near(frame.At(130, 139), kGreen)) << "the later batch over the button";
  EXPECT_TRUE(Near(frame.At(90, 145), kRed)) << "just above the button";
}

TEST_F(DesktopFrontEndTest, WorldObjectsDrawThroughTheMainCameraFarthestFirstUnderTheUi) {
  GameObject& eye = engine.CreateGameObject("Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  auto& camera = eye.AddComponent<media::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5);  // 10 units over 320 pixels: 32 a unit
  camera.SetMain(true);
  auto place = [&](const char* name, Vector3 at, float size, Color color) {
    GameObject& o = engine.CreateGameObject(name);
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetLocalScale({size, size, size});
    o.AddComponent<media::MeshRenderer>().SetSharedMaterial(
        std::make_shared<Material>(Material{name, color}));
  };
  // Seen from z = -10 this object is 9 units away and the next one 12. Creating the nearer one
  // first makes a renderer that simply follows creation order fail. At 32 pixels a unit it reaches
  // 16 pixels from the centre at (90, 160), up to y = 176.
  place("Near", {0, 0, -1}, 1, kBlue);  // made first, drawn last
  // Scale 4 is 128 pixels across, so it ends at y = 160 + 64 = 224: the sample at 210 is inside
  // and the one at 240 is outside.
  place("Far", {0, 0, 2}, 4, kRed);
  // Ends at y = 170, which leaves a strip up to 176 where the nearer object shows without the UI
  // over it; the sample at y = 172 relies on that strip.
  MakeImage("Badge", canvas, {80, 150, 20, 20}, kGreen);

  const FrameImage& frame = Frame();
  EXPECT_TRUE(Near(frame.At(90, 160), kGreen)) << "the UI over the world";
  EXPECT_TRUE(Near(frame.At(90, 172), kBlue)) << "the nearer object over the farther";
  EXPECT_TRUE(Near(frame.At(90, 210), kRed)) << "the farther object, 2 units across";
  EXPECT_FALSE(Near(frame.At(90, 240), kRed)) << "beyond it";
}

TEST_F(DesktopFrontEndTest, GroupsFadeMasksClipAndFilledImagesShowTheirPart) {
  MakeImage("Background", canvas, {0, 0, kWidth, kHeight}, kWhite);
  GameObject& faded = MakeImage("Faded", canvas, {0, 0, 60, 60}, kBlue);
  // Half of blue (0, 0, 1) plus half of the white behind it gives (0.5, 0.5, 1).
  faded.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
  GameObject& viewport = MakeImage("Viewport", canvas, {100, 0, 40, 40}, kWhite);
  viewport.AddComponent<ui::Mask>();
  // Placed relative to the viewport, so it spans x = 100 - 20 = 80 to 160 on screen while the mask
  // spans 100 to 140. The samples at 90 and 150 are inside this image and stay white only because
  // of the clipping.
  MakeImage("Overflowing", viewport, {-20, 0, 80, 40}, kRed);
  auto& bar = *MakeImage("Bar", canvas, {0, 200, 100, 20}, kGreen).GetComponent<ui::Image>();
  bar.SetType(ui::Image::Type::Filled);
  // A quarter of 100 pixels is 25, so x = 20 is filled and x = 30 is not.
  bar.SetFillAmount(0.25f);

  const FrameImage& frame = Frame();
  EXPECT_TRUE(Near(frame.At(30, 30), {0.5f, 0.5f, 1, 1})) << "half the blue over white";
  EXPECT_TRUE(Near(frame.At(120, 20), kRed)) << "inside the mask";
  EXPECT_TRUE(Near(frame.At(90, 20), kWhite)) << "left of the mask, clipped";
  EXPECT_TRUE(Near(frame.At(150, 20), kWhite)) << "right of the mask, clipped";
  EXPECT_TRUE(Near(frame.At(20, 210), kGreen));
  EXPECT_TRUE(Near(frame.At(30, 210), kWhite)) << "past a quarter of the bar";
}

TEST_F(DesktopFrontEndTest, AClickAtAButtonsCentreClicksIt) {
  GameObject& object = MakeImage("Button", canvas, {40, 100, 100, 40}, kBlue);
  auto& button = object.AddComponent<ui::Button>();
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });
  Frame();
  // The centre of the rectangle: 40 + 100 / 2 and 100 + 40 / 2.
  Click({90, 120});
  EXPECT_EQ(clicks, 1);
  Click({10, 10});
  EXPECT_EQ(clicks, 1) << "a click beside it";
}

TEST_F(DesktopFrontEndTest, TypedTextReachesTheFocusedInputFieldAndCompositionIsLeftOut) {
  GameObject& object = MakeImage("Name", canvas, {20, 100, 140, 40}, kWhite);
  auto& field = object.AddComponent<ui::InputField>();
  GameObject& label = MakeAt("Text", object, {0, 0, 140, 40});
  field.SetTextComponent(&label.AddComponent<ui::Text>());
  Frame();
  Click({90, 120});
  // Typed text goes to the focused field, so the rest of the test means nothing unless the click
  // gave it the focus.
  ASSERT_TRUE(field.IsFocused());

  // Both events wait for the same frame; had the composition got through, its letters would appear
  // in the field beside the committed text.
  testing::PushComposition("ka");
  // The two escaped bytes form one UTF-8 character, which must arrive whole.
  testing::PushText("Kai \xC3\xA9");
  Frame();
  EXPECT_EQ(field.GetText(), "Kai \xC3\xA9");
}

TEST_F(DesktopFrontEndTest, AResizeLaysAStretchedPanelOutAgain) {
  GameObject& panel = Make("Panel", canvas);
  auto& rect = RectOf(panel);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({-20, -20});  // 10 pixels in from every edge
  panel.AddComponent<ui::Image>().SetColor(kBlue);
  // Nothing covers the 10 pixel margin, so the frame's background colour shows there.
  EXPECT_TRUE(Near(Frame().At(kWidth - 5, 100), {0.08f, 0.09f, 0.11f, 1})) << "the margin";

  // Only the width changes. The stretched panel must then end at 300 - 10 = 290, between the
  // samples at 285 and 295.
  testing::Resize(frontEnd.Window(), 300, 320);
  const FrameImage& frame = Frame();
  EXPECT_EQ(screen.Width(), 300);
  EXPECT_EQ(frame.width, 300);
  EXPECT_TRUE(Near(frame.At(285, 100), kBlue)) << "the panel reaches the new right edge";
  EXPECT_FALSE(Near(frame.At(295, 100), kBlue));
}

TEST_F(DesktopFrontEndTest, LabelsDrawInTheirColourAndUnchangedTextIsNotRenderedAgain) {
  MakeImage("Background", canvas, {0, 0, kWidth, kHeight}, kWhite);
  GameObject& object = MakeAt("Label", canvas, {0, 100, kWidth, 60});
  auto& label = object.AddComponent<ui::Text>();
  label.SetText("<b>HHHH</b>");
  label.SetFontSize(40);
  label.SetColor(kRed);
  label.SetAlignment(ui::TextAnchor::MiddleCenter);

  const FrameImage& frame = Frame();
  int red = 0;
  // Scans exactly the label's rectangle and counts only pixels close to pure red, so the blended
  // edges of the glyphs add little and the threshold stays well below a full count.
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 100; y < 160; ++y) red += Near(frame.At(x, y), kRed) ? 1 : 0;
  }
  EXPECT_GT(red, 100) << "the glyphs";
  EXPECT_TRUE(Near(frame.At(5, 130), kWhite)) << "centred: nothing at the far left";

  // Taken after the first frame, so the label's initial rendering is already part of the baseline.
  const auto renders = frontEnd.Texts().RenderCount();
  label.SetColor(kBlue);
  // Two frames, so that neither the colour change itself nor a later unchanged frame may add a
  // rendering.
  Frame();
  Frame();
  EXPECT_EQ(frontEnd.Texts().RenderCount(), renders) << "a colour is not a new text";
  label.SetText("HH");
  Frame();
  EXPECT_EQ(frontEnd.Texts().RenderCount(), renders + 1);
}

TEST_F(DesktopFrontEndTest, EscapeIsTheBackKeyMinimisingPausesAndClosingAsksToQuit) {
  testing::PushEscape(true);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(input::KeyCode::Escape));
  // The release goes into a frame of its own, so the key-down and key-up states are checked
  // separately.
  testing::PushEscape(false);
  Frame();
  EXPECT_TRUE(input.GetKeyUp(input::KeyCode::Escape));

  // Keeps each notification in the order it came, so a missing, repeated or swapped call fails the
  // comparison.
  struct PauseProbe : Component {
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
    std::vector<bool> heard;
  };
  auto& probe = engine.CreateGameObject("Probe").AddComponent<PauseProbe>();
  testing::PushMinimised(frontEnd.Window());
  // Both events are handled in one frame, and still each must be reported, the pause first.
  testing::PushRestored(frontEnd.Window());
  Frame();
  EXPECT_EQ(probe.heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(frontEnd.QuitRequested());

  testing::PushQuit();
  Frame();
  EXPECT_TRUE(frontEnd.QuitRequested());
}

TEST_F(DesktopFrontEndTest, TheMouseHeldIsAStationaryTouchAndTheWheelScrollsWhereItIs) {
  testing::PushMouseButton(frontEnd.Window(), true, 50, 100);
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(50, kHeight - 100));
  EXPECT_EQ(input.GetTouch(0).phase, input::TouchPhase::Began);
  // No event is queued: the held touch must change from Began to Stationary by itself.
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, input::TouchPhase::Stationary);
  // Moves 10 pixels right on the same row, hence the delta of (10, 0).
  testing::PushMouseMove(frontEnd.Window(), 60, 100);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, input::TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(10, 0));
  testing::PushMouseButton(frontEnd.Window(), false, 60, 100);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, input::TouchPhase::Ended);

  testing::PushMouseButton(frontEnd.Window(), true, 50, 100);
  Frame();
  testing::PushFocusLost(frontEnd.Window());  // the release will go elsewhere
  Frame();
  // The cancelled touch stays visible for one frame so the game can react to it, and is gone in
  // the next.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, input::TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);

  testing::PushWheel(frontEnd.Window(), 20, 300, 1);
  Frame();
  EXPECT_EQ(input.ScrollPosition(), Vector2(20, kHeight - 300));
  EXPECT_GT(input.ScrollDelta().y, 0) << "away from the player";
}

}  // namespace
}  // namespace platform::desktop
