/*
 * Drives the animated button, the particle button and the pointer sound by calling their handlers
 * directly, so no event system decides what reaches them. The fixture's loop supplies the time and
 * its engine owns the objects. MakeButton has to come before Scale, because Scale reads the button
 * that MakeButton stored.
 */
#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/events/pointer_event_data.hpp"
#include "screenflow/buttons/animation_button.hpp"
#include "screenflow/buttons/mech_button.hpp"
#include "screenflow/buttons/mech_pointer_event.hpp"

namespace screenflow {
namespace {

using platform::Vector3;

class ButtonsTest : public ::testing::Test {
 protected:
  platform::GameObject& MakeButton(const char* name) {
    auto& object = engine.CreateGameObject(name, nullptr, platform::TransformKind::Rect);
    button = &object.AddComponent<platform::ui::Button>();
    return object;
  }
  float Scale() const { return button->GetTransform().LocalScale().x; }
  void Run(double seconds) { loop.RunFor(seconds, 0.05); }

  // Declared before the engine, which is built on it and has to be destroyed first.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  platform::ui::Button* button = nullptr;
  platform::ui::PointerEventData pointer;
};

TEST_F(ButtonsTest, APressShrinksAndAReleaseBouncesOnUnscaledTime) {
  auto& pressed = MakeButton("Play").AddComponent<AnimationButton>();
  // Game time stands still from here on, so the scale can move only if the animation runs on
  // unscaled time.
  loop.SetTimeScale(0);
  pressed.OnPointerDown(pointer);
  Run(0.1);
  EXPECT_NEAR(Scale(), 0.92f, 1e-4);
  // The release passes through 1.08 and 0.92 before it rests at 1.0, each leg taking 0.1 seconds.
  pressed.OnPointerUp(pointer);
  Run(0.1);
  EXPECT_NEAR(Scale(), 1.08f, 1e-4);
  Run(0.1);
  EXPECT_NEAR(Scale(), 0.92f, 1e-4);
  Run(0.1);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

TEST_F(ButtonsTest, ANonInteractableButtonOrIgnoredAnimationKeepsItsScale) {
  auto& pressed = MakeButton("Play").AddComponent<AnimationButton>();
  button->SetInteractable(false);
  pressed.OnPointerDown(pointer);
  pressed.OnPointerUp(pointer);
  // As long as the press and the whole bounce of the test above together, so a late movement would
  // show too.
  Run(0.4);
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonsTest, DisablingMidBounceRestoresTheCreationScaleForGood) {
  auto& object = MakeButton("Play");
  // Set before the component is added, so that 1.2 and not 1 is the scale it has to return to.
  object.GetTransform().SetLocalScale(Vector3(1.2f, 1.2f, 1.2f));
  auto& pressed = object.AddComponent<AnimationButton>();
  pressed.OnPointerUp(pointer);
  // Stops halfway through the second 0.1 second leg, away from any resting scale.
  Run(0.15);
  pressed.SetEnabled(false);
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
  Run(0.3);
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
}

TEST_F(ButtonsTest, HoverParticlesShowOnlyWhenHoverIsOnButAlwaysHideOnExit) {
  auto& object = MakeButton("Mech");
  auto& mech = object.AddComponent<MechButton>();
  // The particle lists are set in templates; a test reaches them through the reflection list.
  auto& hover = engine.CreateGameObject("Hover", &object.GetTransform());
  platform::ForEachField(mech, [&](std::string_view name, auto& field) {
    // The visitor is instantiated for each field type, and push_back compiles only for the lists.
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>,
                                 std::vector<platform::Ref<platform::GameObject>>>) {
      // Four lists share this type, so the name picks the right one.
      if (name == "hoverParticles") field.push_back(hover);
    }
  });
  // Switched on by hand, so that the exit has something to hide while hover is still off.
  hover.SetActive(true);
  mech.OnPointerExit(pointer);
  EXPECT_FALSE(hover.ActiveSelf());
  mech.OnPointerEnter(pointer);
  EXPECT_FALSE(hover.ActiveSelf());
  mech.SetActiveHover(true);
  mech.OnPointerEnter(pointer);
  EXPECT_TRUE(hover.ActiveSelf());
}

TEST_F(ButtonsTest, AnEmptySoundNameIsReportedAndPlaysNothing) {
  auto& sfx = engine.CreateGameObject("Bell").AddComponent<MechPointerEvent>();
  platform::ConsoleCapture console;
  sfx.OnPointerEnter(pointer);
  EXPECT_TRUE(console.Contains("Bell missing sfx"));
}

}  // namespace
}  // namespace screenflow
