/*
 * Holds the references the personality test's presenter fills and listens to, with no behaviour of
 * its own. The presenter checks the single references before use, so a layout may leave one unset.
 */
#pragma once

#include <vector>

#include "game_screens/running/answer_item_view.hpp"
#include "game_screens/running/invisible_background.hpp"
#include "game_screens/ui_base_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::running {

// The personality test: a question, its counter ("2 / 5") and three options; a tap on the
// background closes it too.
class PersonalityTestTriviaPopupView final : public UIBaseView {
 public:
  platform::Ref<platform::ui::Button> btnClose;
  platform::Ref<platform::ui::Text> txtQuestion;
  platform::Ref<platform::ui::Text> txtQuestionIndex;
  // Set up only when invisibleBgHolder is present too; with either one unset, a tap on the
  // background does not close the popup.
  platform::Ref<InvisibleBackground> invisibleBackground;
  platform::Ref<platform::Transform> invisibleBgHolder;
  // Handed over as a whole to the question loop, which fills the cells by option index.
  std::vector<platform::Ref<AnswerItemView>> answerItemViews;
};
REFLECT_DERIVED(PersonalityTestTriviaPopupView, UIBaseView, btnClose, txtQuestion, txtQuestionIndex,
                invisibleBackground, invisibleBgHolder, answerItemViews);

}  // namespace game_screens::running
