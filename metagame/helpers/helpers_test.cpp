/*
 * Checks the choice slider, the box collider sizing and the localisation helper on small objects
 * built in code. Private component fields are filled through Author, which goes by the reflected
 * field names, so renaming such a field breaks these tests at run time and not at compile time.
 * The slider's lookup is asked directly, while its sweep needs frames to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "metagame/helpers/adjust_size_box_collider_3d_with_rect_transform.hpp"
#include "metagame/helpers/localization_helper.hpp"
#include "metagame/helpers/tavex_choice_slider.hpp"
#include "platform/ui/layout/layout_element.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"

namespace metagame {
namespace {

// Sets the authored field `name` of a component, as a prefab would.
template <class T, class V>
void Author(T& component, std::string_view name, V value) {
  // A field of an unrelated type is left out at compile time, as the assignment would not build
  // for it. A name that matches no field changes nothing and reports nothing.
  platform::ForEachField(component, [&](std::string_view field, auto& member) {
    if constexpr (std::is_assignable_v<decltype(member), V>) {
      if (field == name) member = value;
    }
  });
}

class HelpersTest : public platform::ui::testing::UiTest {};

TEST_F(HelpersTest, TheChoiceUnderTheHandleCountsWidthsAndSpacingSkippingIgnoredChildren) {
  auto& row = Make("Row");
  auto& group = row.AddComponent<platform::ui::HorizontalLayoutGroup>();
  group.SetSpacing(10);
  for (const char* name : {"A", "B", "Ignored", "C"}) {
    RectOf(Make(name, row)).SetSizeDelta({100, 40});
  }
  row.GetTransform()
      .Find("Ignored")
      ->GetGameObject()
      .AddComponent<platform::ui::LayoutElement>()
      .SetIgnoreLayout(true);
  auto& handle = Make("Slider").AddComponent<platform::ui::Slider>();
  auto& choice = Make("Choice").AddComponent<TavexChoiceSlider>();
  Author(choice, "slider", platform::Ref<platform::ui::Slider>(handle));
  Author(choice, "layoutGroup", platform::Ref<platform::ui::HorizontalLayoutGroup>(group));

  handle.SetValue(0.5f);  // total 330, target 160: 110 short, 220 reaches it
  EXPECT_EQ(choice.GetCurrentChoiceIndex(), 1);
  handle.SetValue(0);
  EXPECT_EQ(choice.GetCurrentChoiceIndex(), 0);
  // The target is 320: 110 and 220 fall short and 330 reaches it. Were the ignored child counted,
  // the total would be 440 and the answer 3.
  handle.SetValue(1);
  EXPECT_EQ(choice.GetCurrentChoiceIndex(), 2);
}

TEST_F(HelpersTest, TheSweepReportsEachNewChoiceOnce) {
  auto& row = Make("Row");
  auto& group = row.AddComponent<platform::ui::HorizontalLayoutGroup>();
  for (const char* name : {"A", "B"}) RectOf(Make(name, row)).SetSizeDelta({100, 40});
  auto& handle = Make("Slider").AddComponent<platform::ui::Slider>();
  auto& choice = Make("Choice").AddComponent<TavexChoiceSlider>();
  Author(choice, "slider", platform::Ref<platform::ui::Slider>(handle));
  Author(choice, "layoutGroup", platform::Ref<platform::ui::HorizontalLayoutGroup>(group));
  std::vector<int> reported;
  choice.OnChoiceChanged = [&](int index) { reported.push_back(index); };
  for (int i = 0; i < 100; ++i) Frame();  // up in 1 s, then two thirds of the way back
  // With two widths of 100 and no spacing set, the choice changes when the handle passes 0.5. The
  // leading 0 is reported because the last index starts at -1.
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 0}));
  choice.StopSlider();
  const float stopped = handle.Value();
  Frame();
  EXPECT_EQ(handle.Value(), stopped);
}

TEST_F(HelpersTest, TheColliderTakesItsRectanglesSizeAroundItsPivot) {
  auto& object = Make("Box");
  RectOf(object).SetSizeDelta({200, 100});
  RectOf(object).SetPivot({0, 0});
  auto& collider = object.AddComponent<platform::media::BoxCollider>();
  object.AddComponent<AdjustSizeBoxCollider3DWithRectTransform>();
  EXPECT_EQ(collider.Size(), platform::Vector3(200, 100, 1));
  // The pivot is the lower left corner, so the centre lies half the size away from it: 200 / 2 and
  // 100 / 2.
  EXPECT_EQ(collider.Center(), platform::Vector3(100, 50, 0));
  RectOf(object).SetSizeDelta({50, 20});
  EXPECT_EQ(collider.Size(), platform::Vector3(50, 20, 1));
}

TEST(LocalizationHelper, GivesBackItsKeyWhateverTheTable) {
  EXPECT_EQ(LocalizationHelper::GetLocalizationString("Notifications", "daily_reward").Result(),
            "daily_reward");
  EXPECT_EQ(LocalizationHelper::GetLocalizationString("", "").Result(), "");
}

}  // namespace
}  // namespace metagame
