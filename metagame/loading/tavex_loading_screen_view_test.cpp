/*
 * Checks the loading view's easing, percentage text and completion. The fixture builds the view
 * with a slider and a text in code, and the tests then step the engine's loop by hand and read the
 * values back from those two controls.
 */
#include "metagame/loading/tavex_loading_screen_view.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <type_traits>

#include "platform/ui/testing/ui_test_fixture.hpp"

namespace metagame {
namespace {

class LoadingViewTest : public platform::ui::testing::UiTest {
 protected:
  LoadingViewTest() {
    auto& object = Make("TavexLoadingScreenView");
    slider = &Make("LoadingSlider", object).AddComponent<platform::ui::Slider>();
    text = &Make("LoadingText", object).AddComponent<platform::ui::Text>();
    view = &object.AddComponent<TavexLoadingScreenView>();
    // The two control references are private, so they are filled through the reflected field list;
    // the type check at compile time keeps the assignment from being instantiated for fields of
    // other types.
    platform::ForEachField(*view, [&](std::string_view name, auto& member) {
      if constexpr (std::is_assignable_v<decltype(member), platform::ui::Slider*>) {
        if (name == "LoadingSlider") member = slider;
      }
      if constexpr (std::is_assignable_v<decltype(member), platform::ui::Text*>) {
        if (name == "loadingProgressTxt") member = text;
      }
    });
    view->LoadingText = "Loading {0}%";
  }

  platform::ui::Slider* slider = nullptr;
  platform::ui::Text* text = nullptr;
  TavexLoadingScreenView* view = nullptr;
};

TEST_F(LoadingViewTest, TheBarEasesOnUnscaledTimeAndThePercentRoundsHalvesToEven) {
  // With the time scale at 0 scaled time stands still, so any movement proves that unscaled time
  // is used.
  loop.SetTimeScale(0);
  view->Progress = 1;
  loop.Step(0.025);  // an eighth of the way
  EXPECT_FLOAT_EQ(view->VisibleProgress(), 0.125f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.125f);
  // 12.5 lies halfway and goes to the even 12.
  EXPECT_EQ(text->GetText(), "Loading 12%");
  view->Progress = 0.625f;
  loop.Step(0.1);  // half the rest
  EXPECT_FLOAT_EQ(view->VisibleProgress(), 0.375f);
  // 0.125 plus half of the remaining 0.5 is 0.375, and 37.5 goes to the even 38.
  EXPECT_EQ(text->GetText(), "Loading 38%");
}

TEST_F(LoadingViewTest, CompletingRunsTheBarToItsEnd) {
  auto complete = view->CompleteLoading();
  EXPECT_EQ(view->Progress, 1);
  int frames = 0;
  // The cap turns a bar that never arrives into a failed assertion instead of an endless loop.
  while (!complete.IsCompleted() && frames < 1000) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(complete.IsCompleted());
  EXPECT_GE(view->VisibleProgress(), 0.999f);
  EXPECT_EQ(text->GetText(), "Loading 100%");
}

}  // namespace
}  // namespace metagame
