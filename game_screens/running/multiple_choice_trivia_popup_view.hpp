#pragma once

#include <vector>

#include "game_screens/running/answer_item_view.hpp"
#include "game_screens/ui_base_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::running {

// The multiple-choice trivia: the question panel with three answers, then the result panel
// with the right answer and a Claim behind a rewarded ad.
class MultipleChoiceTriviaPopupView final : public UIBaseView {
 public:
  platform::Ref<platform::ui::Image> bgBlur;
  platform::Ref<platform::ui::Button> btnClose;
  platform::Ref<platform::ui::Button> btnClaim;
  platform::Ref<platform::ui::Text> txtTitle;
  platform::Ref<platform::ui::Text> correctAnswer;
  platform::Ref<platform::GameObject> gameplayCanvas;
  platform::Ref<platform::GameObject> resultCanvas;
  std::vector<platform::Ref<AnswerItemView>> answerItemViews;
};
REFLECT_DERIVED(MultipleChoiceTriviaPopupView, UIBaseView, bgBlur, btnClose, btnClaim, txtTitle,
                correctAnswer, gameplayCanvas, resultCanvas, answerItemViews);

}  // namespace game_screens::running
