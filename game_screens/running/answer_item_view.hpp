/*
 * Carries the text and button of one answer cell for AnswerItemPresenter, which tests each
 * reference before use, so a cell may lack either.
 */
#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace game_screens::running {

// An answer button of a trivia popup.
class AnswerItemView final : public screenflow::TViewMono {
 public:
  platform::Ref<platform::ui::Text> txtAnswer;
  platform::Ref<platform::ui::Button> btnSelect;
};
REFLECT(AnswerItemView, txtAnswer, btnSelect);

}  // namespace game_screens::running
