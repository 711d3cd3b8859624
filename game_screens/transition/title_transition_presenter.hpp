/*
 * Gives the title cover a presenter type by which it can be shown. BindData does nothing, because
 * this kind takes no model and sets no text.
 */
#pragma once

#include "game/utilities/addressable_id_attribute.hpp"
#include "game_screens/transition/base_transition_presenter.hpp"
#include "game_screens/transition/title_transition_view.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::transition {

class TitleTransitionPresenter final : public BaseTransitionPresenter<TitleTransitionView> {
 public:
  using Dependencies = platform::di::Deps<>;
  static constexpr game::AddressableIdAttribute AddressableId{"TitleTransitionView"};

  platform::Task<> BindData() override { co_return; }
};

}  // namespace game_screens::transition
