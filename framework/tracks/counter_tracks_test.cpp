/*
 * Plays counter and slider tracks from small JSON sequences and reads back what they leave on the
 * bound component. Each test loads a sequence, binds objects by track name and then moves the
 * director: the counters by playing it, the slider by setting a time and evaluating.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/testing/track_test_fixture.hpp"
#include "framework/tracks/ui_text_counter/glyf_ui_text_counter_clip.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/text/text.hpp"
#include "platform/ui/text/text_mesh.hpp"

namespace framework {
namespace {

using CounterTracksTest = testing::TrackTest;

TEST_F(CounterTracksTest, AUiTextCounterCountsWithTheFrameAheadAndPassesItsValuesOn) {
  Load(R"({"tracks": [{"type": "GlyfUITextCounterTrack", "name": "Coins", "clips": [
             {"start": 0, "duration": 2, "template":
               {"startValue": 0, "endValue": 100, "format": "{0:0}"}}]}]})");
  auto& text = engine.CreateGameObject("Label").AddComponent<platform::ui::Text>();
  Bind("Coins", text);
  std::vector<float> values;
  auto* clip = director.Sequence()->FindTrack("Coins")->Clips()[0].AssetAs<GlyfUITextCounterClip>();
  // Listens to the unrounded values, which the label's text cannot show.
  clip->template_.onUpdate->AddListener([&](float v) { values.push_back(v); });

  director.Play();
  loop.RunFor(1.0);
  EXPECT_EQ(text.GetText(), "50");
  loop.RunFor(1.5);  // held at the end
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(text.GetText(), "100");
  EXPECT_GE(values.back(), 100.0f) << "not clamped";
  // The count runs at 100 / 2 s = 50 a second, so staying less than 1 above the end value means a
  // lead of less than 0.02 s.
  EXPECT_LT(values.back(), 101.0f);
}

TEST_F(CounterTracksTest, AWorldTextCounterRoundsHalvesToEven) {
  // Custom curves at 0.5: the values are exactly 2.5 and 3.5.
  Load(R"({"tracks": [
      {"type": "GlyfTextCounterTrack", "name": "A", "clips": [{"start": 0, "duration": 1,
         "template": {"startValue": 1, "endValue": 4, "curveType": 1, "curve": 0.5,
                      "format": "x{0}"}}]},
      {"type": "GlyfTextCounterTrack", "name": "B", "clips": [{"start": 0, "duration": 1,
         "template": {"startValue": 2, "endValue": 5, "curveType": 1, "curve": 0.5}}]},
      {"type": "GlyfTextCounterTrack", "name": "Unbound", "clips": [{"start": 0, "duration": 1,
         "template": {"startValue": 2, "endValue": 5}}]}]})");
  auto& a = engine.CreateGameObject("A").AddComponent<platform::ui::TextMesh>();
  auto& b = engine.CreateGameObject("B").AddComponent<platform::ui::TextMesh>();
  Bind("A", a);
  Bind("B", b);
  // The third track has no binding, so this also plays a counter that has no text to write to.
  director.Play();
  // 1 + 3 * 0.5 = 2.5 goes down to the even 2, and 2 + 3 * 0.5 = 3.5 goes up to the even 4.
  // Rounding halves away from zero would give "x3" here.
  EXPECT_EQ(a.GetText(), "x2");
  EXPECT_EQ(b.GetText(), "4");
}

TEST_F(CounterTracksTest, ASliderFollowsTheClipsLocalTimeOnly) {
  Load(R"({"tracks": [{"type": "SliderTrack", "name": "Bar", "clips": [
             {"start": 1, "duration": 2, "template": {"startValue": 0, "endValue": 1}}]}]})");
  auto& slider = engine.CreateGameObject("Bar").AddComponent<platform::ui::Slider>();
  Bind("Bar", slider);
  director.SetTime(1.5);
  director.Evaluate();
  // The clip starts at 1, so its local time is 0.5 of 2 s, a quarter of the way from 0 to 1.
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);

  Bind("Bar", cutscene);  // an object of another kind: nothing
  director.SetTime(2.5);
  director.Evaluate();
  // Local time is now 1.5 of 2 s, which would give 0.75 if the track still reached the slider.
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

}  // namespace
}  // namespace framework
