/*
 * Runs the layout components on real object trees in a test engine, with a simulated screen and a
 * frame loop advanced by hand. Each test builds its objects from JSON, which runs their start-up
 * callbacks, then steps frames where the result depends on a layout pass, an update or a tween.
 * Results are read back from the rectangles, cameras and transforms themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/application/detect_rotate_orientation.hpp"
#include "platform/core/console.hpp"
#include "platform/core/json.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/input/screen.hpp"
#include "platform/media/media_components.hpp"
#include "platform/ui/core/canvas_scaler.hpp"
#include "platform/ui/text/text.hpp"
#include "platform/ui/ui_components.hpp"
#include "screenflow/layout/camera_stacker.hpp"
#include "screenflow/layout/rotate_ui_follow_orientation.hpp"
#include "screenflow/layout/safe_area.hpp"
#include "screenflow/layout/scale_screen_ratio.hpp"
#include "screenflow/layout/text_layout_element.hpp"
#include "screenflow/screen_flow_components.hpp"

namespace screenflow {
namespace {

using platform::Json;
using platform::Vector2;

// Registers the UI, media and screen flow components, so that the class names in the JSON trees
// can be resolved.
class LayoutComponentsTest : public ::testing::Test {
 protected:
  LayoutComponentsTest() {
    platform::ui::RegisterComponents(engine.Components());
    platform::media::RegisterMediaComponents(engine.Components());
    RegisterScreenFlowComponents(engine.Components());
  }

  // A live copy of the object tree (components and fields as in a prefab file).
  platform::GameObject& Make(const Json& tree) {
    // The fixture shares ownership of each prefab, keeping it alive as long as the test's objects
    // may need it.
    prefabs.push_back(platform::Prefab::FromJson(engine, tree, "test"));
    return platform::Instantiate(prefabs.back()->Root());
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(platform::TestLoop::kFrame);
  }

  // The order of these members matters: the engine is built on the loop, and destruction runs
  // backwards, so the prefabs go before the engine and the engine before the loop.
  platform::TestLoop loop;
  platform::input::Screen screen{1080, 2400};
  platform::Engine engine{loop};
  std::vector<std::shared_ptr<platform::Prefab>> prefabs;
};

TEST_F(LayoutComponentsTest, ClampingTreatsAMaximumOfZeroAsNoLimit) {
  EXPECT_EQ(LayoutSelfFitter::Clamp(300, 0, 250), 250);
  EXPECT_EQ(LayoutSelfFitter::Clamp(300, 0, 0), 300);
  EXPECT_EQ(LayoutSelfFitter::Clamp(40, 100, 0), 100);
  // At 1000 the tolerance is about 0.001, so a difference of 0.0005 passes and one of 0.01 does
  // not.
  EXPECT_TRUE(LayoutSelfFitter::Approximately(1000, 1000.0005f));
  EXPECT_FALSE(LayoutSelfFitter::Approximately(1000, 1000.01f));
}

// The width limits are 0 to 100 and the height limits 100 to no maximum, so the width is cut by
// its maximum and the height raised to its minimum.
TEST_F(LayoutComponentsTest, ATextElementTakesTheLabelsPreferredSizeWithinItsLimits) {
  auto& canvas =
      Make({{"name", "Canvas"},
            {"rect", {{"sizeDelta", {1080, 1920}}}},
            {"components", {{{"class", "Canvas"}}}},
            {"children",
             {{{"name", "Label"},
               {"rect", {{"sizeDelta", {10, 10}}}},
               {"components",
                {{{"class", "Text"},
                  {"fields", {{"text", "A line that is rather long"}, {"horizontalOverflow", 1}}}},
                 {{"class", "TextLayoutElement"},
                  {"fields",
                   {{"text", "Label"},
                    {"fitWidth", true},
                    {"fitHeight", true},
                    {"maxValue", {100, 0}},
                    {"minValue", {0, 100}}}}}}}}}}});
  auto& label =
      *canvas.GetTransform().Find("Label")->GetGameObject().GetComponent<platform::ui::Text>();
  // These preconditions make sure both limits really act; with a label already inside them, the
  // final size would prove nothing about clamping.
  ASSERT_GT(label.PreferredWidth(), 100);
  ASSERT_LT(label.PreferredHeight(), 100);
  // The size is applied by the layout pass of a frame, not while the tree is being made.
  Step();
  const auto* rect = dynamic_cast<platform::RectTransform*>(&label.GetTransform());
  EXPECT_FLOAT_EQ(rect->GetRect().width, 100);
  EXPECT_FLOAT_EQ(rect->GetRect().height, 100);
}

TEST_F(LayoutComponentsTest, TheCanvasMatchesHeightOnDisplaysAtLeastAsWideAsTheStandard) {
  struct Case {
    int width, height;
    float match;
  };
  // The ratios are 0.5625 and 0.45 against the portrait standard 0.56, then about 2.22 and 1.78
  // against the landscape standard 1.8. In each pair the first reaches its standard and matches
  // height, while the second falls short and matches width.
  for (const Case& c :
       {Case{1080, 1920, 1}, Case{1080, 2400, 0}, Case{2400, 1080, 1}, Case{1920, 1080, 0}}) {
    // The size must be set before the canvas is made, because the match is chosen in Awake.
    screen.SetSize(c.width, c.height);
    auto& canvas =
        Make({{"name", "Canvas"},
              {"rect", Json::object()},
              {"components", {{{"class", "CanvasScaler"}}, {{"class", "ScaleScreenRatio"}}}}});
    EXPECT_EQ(canvas.GetComponent<platform::ui::CanvasScaler>()->MatchWidthOrHeight(), c.match)
        << c.width << " x " << c.height;
  }
}

TEST_F(LayoutComponentsTest, ASafeAreaPanelCoversTheSafeAreaAndFollowsItsChanges) {
  screen.SetSafeArea({0, 0, 1080, 2280});
  auto& fitted = Make(
      {{"name", "Panel"}, {"rect", Json::object()}, {"components", {{{"class", "SafeArea"}}}}});
  auto& full = Make({{"name", "Panel"},
                     {"rect", Json::object()},
                     {"components", {{{"class", "SafeArea"}, {"fields", {{"conformY", false}}}}}}});
  auto anchors = [](platform::GameObject& o) {
    auto& rect = dynamic_cast<platform::RectTransform&>(o.GetTransform());
    return std::vector<float>{rect.AnchorMin().x, rect.AnchorMin().y, rect.AnchorMax().x,
                              rect.AnchorMax().y};
  };
  // No frame has run yet: Awake has already set the anchors. The top is 2280 / 2400 = 0.95.
  EXPECT_THAT(anchors(fitted), ::testing::Pointwise(::testing::FloatEq(), {0.f, 0.f, 1.f, 0.95f}));
  // With conformY off the full height replaces the safe one, so the top anchor stays at 1.
  EXPECT_THAT(anchors(full), ::testing::Pointwise(::testing::FloatEq(), {0.f, 0.f, 1.f, 1.f}));
  // The bottom becomes 120 / 2400 = 0.05 and the top (120 + 2160) / 2400 = 0.95; the step lets
  // Update notice the change.
  screen.SetSafeArea({0, 120, 1080, 2160});
  Step();
  EXPECT_THAT(anchors(fitted),
              ::testing::Pointwise(::testing::FloatEq(), {0.f, 0.05f, 1.f, 0.95f}));
}

TEST_F(LayoutComponentsTest, ASafeAreaWithoutARectangleIsReportedAndItsObjectDestroyed) {
  platform::ConsoleCapture console;
  // A Ref rather than a C++ reference, because the object is destroyed during the test and the Ref
  // then tests false. The tree has no "rect", so the object gets a plain transform.
  platform::Ref<platform::GameObject> plain =
      Make({{"name", "Plain"}, {"components", {{{"class", "SafeArea"}}}}});
  Step();
  EXPECT_TRUE(console.Contains("Cannot apply safe area - no RectTransform found on Plain"));
  EXPECT_FALSE(plain);
}

TEST_F(LayoutComponentsTest, TheLastBaseCameraWinsAndOverlaysStackInOrder) {
  auto camera = [&](const char* name, bool base, int order) -> platform::GameObject& {
    return Make({{"name", name},
                 {"components",
                  {{{"class", "Camera"}},
                   {{"class", "CameraStacker"},
                    {"fields", {{"isBaseCameraStack", base}, {"orderInCameraStack", order}}}}}}});
  };
  // The overlays are made before any base and in reverse order, so the base has to both find and
  // sort them.
  auto& ui = camera("UI", false, 2);
  auto& fx = camera("Fx", false, 1);
  platform::ConsoleCapture console;
  camera("First", true, 0);
  // Replaces the first base with one warning. Its rebuild finds First with order 0, Fx with 1 and
  // UI with 2, which gives the stack checked below.
  auto& second = camera("Second", true, 0);
  EXPECT_EQ(console.Texts(platform::LogLevel::Warning),
            std::vector<std::string>{"Have 2 camera base on scene"});
  EXPECT_EQ(CameraStacker::BaseCamera(), second.GetComponent<CameraStacker>());
  const auto& stack = second.GetComponent<platform::media::Camera>()->Stack();
  ASSERT_EQ(stack.size(), 3u);  // the first base is stacked too, being enabled
  EXPECT_EQ(stack[1].Get(), fx.GetComponent<platform::media::Camera>());
  EXPECT_EQ(stack[2].Get(), ui.GetComponent<platform::media::Camera>());
  // Disabling the current base clears the shared registry; the first base does not take over
  // again.
  second.SetActive(false);
  EXPECT_EQ(CameraStacker::BaseCamera(), nullptr);
  EXPECT_TRUE(CameraStacker::CameraStackers().empty());
}

TEST_F(LayoutComponentsTest, TurningToLandscapeLeftRotatesTheListedObjectsInHalfASecond) {
  // The detector must exist before the root is made, since the component looks it up in Awake.
  engine.CreateGameObject("Orientation").AddComponent<framework::DetectRotateOrientation>();
  auto& root = Make(
      {{"name", "Root"},
       {"components",
        {{{"class", "RotateUIFollowOrientation"}, {"fields", {{"listObjects", {"Panel"}}}}}}},
       {"children", {{{"name", "Panel"}, {"transform", {{"localEulerAngles", {10, 0, 0}}}}}}}});
  // Lets Start run, which subscribes to the detector; the orientation set next then reaches the
  // component as a change.
  Step();
  root.GetComponent<RotateUIFollowOrientation>()->RotateScreen(
      platform::input::DeviceOrientation::LandscapeLeft);
  // Covers the tween's full 0.5 s, and the extra step lets its final value be applied.
  loop.RunFor(0.5);
  Step();
  const auto euler = root.GetTransform().Find("Panel")->LocalEulerAngles();
  // The tilt about x was authored as 10 and must survive a turn about z.
  EXPECT_NEAR(euler.x, 10, 0.01);
  EXPECT_NEAR(euler.z, 270, 0.01);  // -90, read back in [0, 360)
}

}  // namespace
}  // namespace screenflow
