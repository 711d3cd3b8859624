/*
 * Loads a settings popup from a JSON test file, instantiates it and checks that fields, references
 * and start-up effects arrive in the live objects. The fixture supplies the engine and screen, and
 * the component classes are registered before parsing. No frame is run, so what is checked must
 * already hold when Instantiate returns. The expected values mirror the JSON file, and the two
 * have to change together.
 */
#include "platform/ui/ui_components.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/prefab.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/dropdown.hpp"
#include "platform/ui/controls/scroll_rect.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/layout/vertical_layout_group.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"
#include "platform/ui/text/text.hpp"

namespace platform::ui {
namespace {

std::string ReadFile(const std::string& name) {
  // The directory is a string macro that the build must define. A file that cannot be opened gives
  // an empty string here, not an error.
  std::ifstream in(std::string(BRAMBLET_TESTDATA_DIR) + "/testdata/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class UiComponentsTest : public testing::UiTest {
 protected:
  // The engine is a member of the base fixture, so it is already constructed when this body runs.
  UiComponentsTest() { RegisterComponents(engine.Components()); }
};

TEST_F(UiComponentsTest, APrefabOfUiComponentsComesAliveWithItsFieldsAndReferences) {
  auto prefab = Prefab::Parse(engine, ReadFile("settings_popup.json"), "settings_popup.json");
  GameObject& popup = Instantiate(prefab->Root());
  Transform& t = popup.GetTransform();

  auto* canvas = popup.GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->SortingOrder(), 3);
  EXPECT_EQ(canvas->SortingLayerValue(), 1);
  // Both axes give the same factor, 1080 / 540 = 2 and 1920 / 960 = 2, so the result does not
  // depend on which one the scaler matches.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2)
      << "the scaler fits 540 x 960 to the 1080 x 1920 screen";
  EXPECT_FLOAT_EQ(popup.GetComponent<CanvasGroup>()->Alpha(), 0.5f);

  auto& title = *t.Find("Title")->GetComponent<Text>();
  EXPECT_EQ(title.GetText(), "Sound <b>on</b>");
  EXPECT_EQ(title.GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(title.Alignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(title.GetFont()->name, "Rounded");
  // The markup takes no room, which leaves the 8 characters of "Sound on". At advance 0.6 and size
  // 30 that makes 144.
  EXPECT_FLOAT_EQ(title.PreferredWidth(), 8 * 0.6f * 30);

  auto& icon = *t.Find("Icon")->GetComponent<Image>();
  EXPECT_EQ(icon.GetSprite()->name, "icon_coin");
  EXPECT_EQ(icon.GetType(), Image::Type::Filled);
  EXPECT_FALSE(icon.RaycastTarget());

  auto& ok = *t.Find("Ok")->GetComponent<Button>();
  EXPECT_FALSE(ok.Interactable());
  // Compares addresses: the button must refer to the Image on its own instantiated object, not to
  // the one in the prefab.
  EXPECT_EQ(ok.TargetGraphic(), t.Find("Ok")->GetComponent<Image>()) << "points into the copy";

  auto& volume = *t.Find("Volume")->GetComponent<Slider>();
  EXPECT_EQ(volume.FillRect(), t.Find("Volume/Fill"));
  // The anchor is set by the slider itself, which shows that the references were already in place
  // when it woke.
  EXPECT_EQ(volume.FillRect()->AnchorMax().x, 0.5f) << "the fill is shown on waking";

  auto& currency = *t.Find("Currency")->GetComponent<Dropdown>();
  // Stops the test on a wrong count, because the next check indexes into the options.
  ASSERT_EQ(currency.Options().size(), 2u);
  EXPECT_EQ(currency.Options()[0].image->size, Vector2(32, 32));
  EXPECT_EQ(currency.CaptionText()->GetText(), "Gem");

  auto& list = *t.Find("List")->GetComponent<ScrollRect>();
  EXPECT_EQ(list.Content(), t.Find("List/Content"));
  EXPECT_EQ(list.GetMovementType(), ScrollRect::MovementType::Clamped);
  auto& column = *t.Find("List/Content")->GetComponent<VerticalLayoutGroup>();
  EXPECT_EQ(column.Padding(), (RectOffset{1, 2, 3, 4}));
  EXPECT_FALSE(column.ChildForceExpandHeight());

  // Copies the live popup instead of the prefab, so references that were already redirected once
  // must be redirected again. A slider still pointing at the first popup's fill would fail here.
  GameObject& second = Instantiate(popup);
  EXPECT_EQ(second.GetTransform().Find("Volume")->GetComponent<Slider>()->FillRect(),
            second.GetTransform().Find("Volume/Fill"))
      << "a copy of a copy points into itself";
}

}  // namespace
}  // namespace platform::ui
