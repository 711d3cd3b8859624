/*
 * Places the two toggle prefabs and drives them through their components, checking what is
 * displayed as well as the reported state. The blend button is followed through time because its
 * change is animated, while the on/off button is read straight after each call.
 */
#include <gtest/gtest.h>

#include "metagame/ui/tavex_blend_button.hpp"
#include "metagame/ui/tavex_on_off_button.hpp"
#include "metagame/testing/tavex_ui_test.hpp"
#include "platform/ui/controls/slider.hpp"

namespace metagame {
namespace {

class TavexTogglesTest : public testing::TavexUiTest {
 protected:
  TavexTogglesTest() { Boot(); }
};

TEST_F(TavexTogglesTest,
       ABlendButtonSlidesToTheOtherEndFadingThroughTheMiddleAndTakesNoClickMeanwhile) {
  auto& object = Place("TavexBlendButton");
  Step();
  auto* blend = object.GetComponent<TavexBlendButton>();
  auto* slider =
      object.GetTransform().Find("Slider")->GetGameObject().GetComponent<platform::ui::Slider>();
  auto* handle = object.GetTransform()
                     .Find("Slider/Handle")
                     ->GetGameObject()
                     .GetComponent<platform::ui::Image>();
  // Sets a known start, the slider at 0 and the handle opaque, for the slide that follows.
  blend->Init(false);
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(handle->GetColor().a, 1);

  blend->Button()->OnClick().Invoke();
  EXPECT_FALSE(blend->Button()->Interactable());
  // Part-way through the slide; the wide bounds of 0.1 and 0.9 avoid tying the test to an exact
  // curve.
  loop.RunFor(0.25);
  EXPECT_GT(slider->Value(), 0.1f);
  EXPECT_LT(slider->Value(), 0.9f);
  EXPECT_LT(handle->GetColor().a, 0.9f);
  loop.RunFor(0.3);
  EXPECT_EQ(slider->Value(), 1);
  EXPECT_EQ(handle->GetColor().a, 1);
  EXPECT_TRUE(blend->Button()->Interactable());

  // From 1 a click would lead back to 0, but from 0.5 it is expected to end at 1.
  slider->SetValue(0.5f);  // the middle goes on
  blend->Button()->OnClick().Invoke();
  loop.RunFor(0.55);
  EXPECT_EQ(slider->Value(), 1);
}

TEST_F(TavexTogglesTest, AnOnOffButtonShowsOneOfItsTwoObjects) {
  auto& object = Place("TavexOnOffButton");
  Step();
  auto* toggle = object.GetComponent<TavexOnOffButton>();
  // Set explicitly first, so the checks do not depend on the state authored in the prefab.
  toggle->SetOnOff(false);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(object.GetTransform().Find("On")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(object.GetTransform().Find("Off")->GetGameObject().ActiveSelf());
  toggle->SetOnOff(true);
  EXPECT_TRUE(object.GetTransform().Find("On")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(object.GetTransform().Find("Off")->GetGameObject().ActiveSelf());
  EXPECT_NE(toggle->Button(), nullptr);
}

}  // namespace
}  // namespace metagame
