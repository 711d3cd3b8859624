#pragma once

#include "game/utilities/addressable_id_attribute.hpp"
#include "game_screens/transition/base_transition_presenter.hpp"
#include "game_screens/transition/text_transition_model.hpp"
#include "game_screens/transition/text_transition_view.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::transition {

// Fills the two texts from the model before the intro; a show without a model keeps the texts
// of the last one.
class TextTransitionPresenter final
    : public BaseTransitionPresenterOf<TextTransitionView, TextTransitionModel> {
 public:
  using Dependencies = platform::di::Deps<>;
  static constexpr game::AddressableIdAttribute AddressableId{"TextTransitionView"};

  platform::Task<> BindData(const TextTransitionModel& model) override {
    if (auto* view = View()) {
      if (view->Title) view->Title->SetText(model.title);
      if (view->Content) view->Content->SetText(model.content);
    }
    co_return;
  }
  using BaseTransitionPresenterOf::BindData;
};

}  // namespace game_screens::transition
