/*
 * Checks where DialogView puts the bubble and its pointer, on a layer built from JSON. The fixture
 * registers the components with its own engine, Bubble instantiates the layer with a chosen text
 * width, and the tests call SetPositionFromWorld and read the resulting rectangles. World x and y
 * come out as the same screen coordinates here, so the expected numbers follow directly from the
 * input.
 */
#include "game_screens/overlay/dialog_view.hpp"

#if __has_include("platform/engine/component_fields_json.hpp")
#include "platform/engine/component_fields_json.hpp"
#endif

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/json.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/ui/ui_components.hpp"

namespace game_screens::overlay {
namespace {

// A bubble on a layer whose anchor reference is at screen x 500, with a text area `width` wide.
class DialogViewTest : public ::testing::Test {
 protected:
  // Registration has to precede Bubble, whose JSON names DialogView by its class.
  DialogViewTest() {
    platform::ui::RegisterComponents(engine.Components());
    engine.Components().Register<DialogView>();
  }

  // The layer's pivot is its bottom middle, placed at x 500, and the bubble is anchored to that
  // same point, so the anchored x is the speaker's x minus 500. The two text references stay
  // unset, as placement does not use them.
  DialogView& Bubble(float width) {
    const platform::Json json = {
        {"name", "Layer"},
        {"rect",
         {{"anchorMin", {0, 0}},
          {"anchorMax", {0, 0}},
          {"sizeDelta", {1000, 1000}},
          {"pivot", {0.5, 0}},
          {"anchoredPosition", {500, 0}}}},
        {"children",
         {{{"name", "DialogView"},
           {"rect", {{"anchorMin", {0.5, 0}}, {"anchorMax", {0.5, 0}}}},
           {"components",
            {{{"class", "DialogView"},
              {"fields",
               {{"rootRect", "DialogView"},
                {"markerRect", "DialogView/Marker"},
                {"descriptionRect", "DialogView/Description"}}}}}},
           {"children",
            {{{"name", "Marker"}, {"rect", {{"anchoredPosition", {0, -20}}}}},
             {{"name", "Description"}, {"rect", {{"sizeDelta", {width, 100}}}}}}}}}}};
    prefab = platform::Prefab::FromJson(engine, json, "Layer");
    platform::GameObject& layer = platform::Instantiate(prefab->Root());
    return *layer.GetComponentInChildren<DialogView>();
  }

  // Declaration order matters: the engine is constructed from the loop and the prefab with the
  // engine, so they are destroyed in the reverse order.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  std::shared_ptr<platform::Prefab> prefab;
};

TEST_F(DialogViewTest, ThePointerStandsAtTheSpeakerOneStepInsideAndTheBubbleMovesToTheMiddle) {
  struct Case {
    float speakerX, width, pointerX;
    bool mirrored;
  };
  // Width 400 gives a bound of 200 - 100 = 100. The speaker at 1500 has offset 1000 and the
  // pointer lands on 900, which shows that the step is not a clamp to the text's edge.
  const std::vector<Case> cases = {
      {800, 400, 200, false},   // 300 right of the middle: one step in
      {450, 400, -50, true},    // 50 left: stays, mirrored
      {1500, 400, 900, false},  // far right: still a single step
      {600, 400, 100, false},   // exactly 100: not past the bound
  };
  for (const Case& c : cases) {
    DialogView& bubble = Bubble(c.width);
    bubble.SetPositionFromWorld({c.speakerX, 300, 0}, true);
    auto& root = static_cast<platform::RectTransform&>(bubble.GetTransform());
    auto& marker = *bubble.GetTransform().Find("Marker");
    auto& markerRect = static_cast<platform::RectTransform&>(marker);
    EXPECT_FLOAT_EQ(root.AnchoredPosition().x, 0) << c.speakerX;
    EXPECT_FLOAT_EQ(root.AnchoredPosition().y, 300) << c.speakerX;
    EXPECT_FLOAT_EQ(markerRect.AnchoredPosition().x, c.pointerX) << c.speakerX;
    // The height set in the JSON has to survive the sideways move.
    EXPECT_FLOAT_EQ(markerRect.AnchoredPosition().y, -20) << c.speakerX;
    EXPECT_EQ(markerRect.LocalScale().x, c.mirrored ? -1.0f : 1.0f) << c.speakerX;
  }
}

// Offset 300 is past the bound of 100, so a bubble still at 800 proves that the pointer's
// adjustment was skipped.
TEST_F(DialogViewTest, WithoutAPointerTheBubbleStaysAtTheSpeakersScreenPoint) {
  DialogView& bubble = Bubble(400);
  bubble.SetPositionFromWorld({800, 300, 0}, false);
  EXPECT_FLOAT_EQ(bubble.GetTransform().Position().x, 800);
  EXPECT_FLOAT_EQ(bubble.GetTransform().Position().y, 300);
  EXPECT_FALSE(bubble.GetTransform().Find("Marker")->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace game_screens::overlay
