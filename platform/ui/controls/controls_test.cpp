/*
 * Drives each control the way a user would, with simulated taps, keys and frames from the UI
 * fixture, mixed with direct setter calls, and then checks its state, visuals and events.
 * Listeners record what they hear in counters or vectors, so a missing or repeated notification
 * shows up as well as a wrong value. A separate table test calls the input field's character
 * validation directly, without any UI.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/dropdown.hpp"
#include "platform/ui/controls/input_field.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/controls/toggle.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"

namespace platform::ui {
namespace {

class ControlsTest : public testing::UiTest {
 protected:
  // Places the control on the shared canvas together with an Image. The default area contains the
  // point (150, 150) that the tests tap.
  template <class T>
  T& MakeControl(const char* name, Rect area = {100, 100, 200, 100}) {
    GameObject& o = MakeAt(name, canvas, area);
    o.AddComponent<Image>();
    return o.AddComponent<T>();
  }

  EventSystem& system = MakeEventSystem();
  GameObject& canvas = MakeCanvas();
};

TEST_F(ControlsTest, AButtonClicksOnlyWhileInteractableAndStreamsItsClicks) {
  auto& button = MakeControl<Button>("Button");
  int clicks = 0;
  int streamed = 0;
  button.OnClick().AddListener([&] { ++clicks; });
  Disposable subscription = button.OnClickAsObservable().Subscribe([&](auto) { ++streamed; });
  Tap({150, 150});
  button.SetInteractable(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(streamed, 1);

  button.SetInteractable(true);
  subscription.Dispose();
  Tap({150, 150});
  // Disposing the stream removes only its own listener; the one added directly still hears the
  // third tap.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(streamed, 1);

  Disposable late = button.OnClickAsObservable().Subscribe([&](auto) { ++streamed; });
  Destroy(&button.GetGameObject());
  // Destruction is deferred, so a frame has to pass before the button is really gone.
  Frame();
  late.Dispose();  // after the button is gone: nothing to do
}

TEST_F(ControlsTest, ASliderClampsItsValueAndStretchesItsFill) {
  auto& slider = MakeControl<Slider>("Slider");
  GameObject& fill = Make("Fill", slider.GetGameObject());
  slider.SetFillRect(&RectOf(fill));
  std::vector<float> heard;
  slider.OnValueChanged().AddListener([&](float v) { heard.push_back(v); });

  slider.SetValue(0.25f);
  // The fill's far anchor follows the normalized value, which equals the value while the range is
  // still 0 to 1.
  EXPECT_EQ(RectOf(fill).AnchorMax().x, 0.25f);
  slider.SetValue(4);
  EXPECT_EQ(slider.Value(), 1);
  slider.SetValue(7);  // clamps to the same value: no news
  slider.SetValueWithoutNotify(0);
  // Only real changes are reported: 0.25, then 4 clamped to 1. Setting 7 clamps to the same 1, and
  // the last call is silent by design.
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1}));

  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  slider.SetValue(7.6f);
  // With whole numbers 7.6 becomes 8, which is 0.8 of the new maximum of 10.
  EXPECT_EQ(slider.Value(), 8);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.8f);
  slider.SetDirection(Slider::Direction::RightToLeft);
  // From right to left the fill hangs on the right edge, so it spans 1 - 0.8 = 0.2 to 1.
  EXPECT_FLOAT_EQ(RectOf(fill).AnchorMin().x, 0.2f);
  EXPECT_EQ(RectOf(fill).AnchorMax().x, 1);
}

TEST_F(ControlsTest, AToggleFlipsOnClickAndShowsItsCheckWhileOn) {
  auto& toggle = MakeControl<Toggle>("Toggle");
  auto& check = Make("Check", toggle.GetGameObject()).AddComponent<Image>();
  toggle.SetCheckGraphic(&check);
  std::vector<bool> heard;
  toggle.OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
  Tap({150, 150});
  // The toggle starts switched on, so the first tap turns it off.
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(check.Enabled());
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check.Enabled());
  // The silent setter updated the check graphic but added nothing here.
  EXPECT_EQ(heard, (std::vector<bool>{false}));
}

TEST_F(ControlsTest, AnInputFieldTakesTypedTextWhileFocusedThroughItsValidation) {
  auto& field = MakeControl<InputField>("Name");
  auto& label = Make("Text", field.GetGameObject()).AddComponent<Text>();
  auto& placeholder = Make("Placeholder", field.GetGameObject()).AddComponent<Text>();
  field.SetTextComponent(&label);
  field.SetPlaceholder(&placeholder);
  field.SetCharacterValidation(InputField::CharacterValidation::Name);
  std::vector<std::string> ended;
  field.OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
  EXPECT_TRUE(placeholder.Enabled());

  input.TypeText("ignored");
  Frame();
  EXPECT_EQ(field.GetText(), "") << "not focused";

  Tap({150, 150});
  EXPECT_TRUE(field.IsFocused());
  input.TypeText("  mARY  o'neil-2");
  Frame();
  // Leading and doubled spaces are refused, as are the hyphen and the digit. The first letter of
  // each word is raised and later ones lowered, while the n after the apostrophe stays small. The
  // text typed before the tap does not turn up later either.
  EXPECT_EQ(field.GetText(), "Mary O'neil");
  EXPECT_EQ(label.GetText(), "Mary O'neil");
  EXPECT_FALSE(placeholder.Enabled());
  input.PressKey(input::KeyCode::Backspace);
  Frame();
  input.ReleaseKey(input::KeyCode::Backspace);
  input.PressKey(input::KeyCode::Return);
  Frame();
  EXPECT_FALSE(field.IsFocused());
  // Backspace took the last letter before Return ended the edit, and ending it was reported once.
  EXPECT_EQ(ended, (std::vector<std::string>{"Mary O'nei"}));

  field.SetCharacterValidation(InputField::CharacterValidation::Integer);
  field.SetText("-12a3-");
  // Text set from code is validated too: the letter is dropped, and so is a minus that is not in
  // front.
  EXPECT_EQ(field.GetText(), "-123");
  field.SetCharacterLimit(2);
  // A new limit shortens the text already there, not just later typing.
  EXPECT_EQ(field.GetText(), "-1");
}

TEST_F(ControlsTest, ADropdownShowsTheChosenOptionInItsCaption) {
  auto& dropdown = MakeControl<Dropdown>("Currency");
  auto& caption = Make("Label", dropdown.GetGameObject()).AddComponent<Text>();
  dropdown.SetCaptionText(&caption);
  dropdown.AddOptions(std::vector<std::string>{"Coin", "Gem", "Heart"});
  // The first option is shown at once, without a call to SetValue.
  EXPECT_EQ(caption.GetText(), "Coin");
  dropdown.SetValue(2);
  EXPECT_EQ(caption.GetText(), "Heart");
  dropdown.SetValue(9);
  // An index past the end is clamped to the last option, here 2.
  EXPECT_EQ(dropdown.Value(), 2);
  Tap({150, 150});
  EXPECT_TRUE(dropdown.IsExpanded());
  dropdown.ClearOptions();
  // With no options left the index falls back to 0 and the caption is emptied.
  EXPECT_EQ(dropdown.Value(), 0);
  EXPECT_EQ(caption.GetText(), "");
}

}  // namespace
}  // namespace platform::ui

namespace platform::ui {
namespace {

TEST(InputFieldValidationTest, EachModeKeepsOnlyWhatItAllows) {
  using V = InputField::CharacterValidation;
  // Each case gives the text so far, the next character and the character expected to be stored,
  // which may differ in case from the typed one.
  struct Case {
    V mode;
    std::u32string current;
    char32_t typed;
    char32_t kept;  // 0: refused
  };
  // The outcome depends on the text before it: a dot is kept after "1" but refused after "1.5",
  // and for a name B becomes b after "Bo". The accented letter is refused as alphanumeric but kept
  // unchanged in a name.
  const Case cases[] = {
      {V::None, U"", U'\n', 0},        {V::None, U"ab", U'#', U'#'},
      {V::Integer, U"", U'-', U'-'},   {V::Integer, U"1", U'-', 0},
      {V::Integer, U"1", U'.', 0},     {V::Decimal, U"1", U'.', U'.'},
      {V::Decimal, U"1.5", U'.', 0},   {V::Alphanumeric, U"", U'z', U'z'},
      {V::Alphanumeric, U"", U'_', 0}, {V::Alphanumeric, U"", U'\u00e9', 0},
      {V::Name, U"", U' ', 0},         {V::Name, U"", U'b', U'B'},
      {V::Name, U"Bo", U'B', U'b'},    {V::Name, U"Bo ", U'\u00e9', U'\u00e9'},
      {V::Name, U"Bo ", U' ', 0},      {V::Name, U"O'", U'\'', 0},
      {V::Name, U"Bo", U'7', 0},
  };
  for (const Case& c : cases) {
    // The mode and text length are printed on failure, since all cases share this one check.
    EXPECT_EQ(InputField::Validate(c.current, c.typed, c.mode), c.kept)
        << static_cast<int>(c.mode) << " after " << c.current.size() << " characters";
  }
}

}  // namespace
}  // namespace platform::ui
