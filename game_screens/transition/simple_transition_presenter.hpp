/*
 * Gives the plain cover a presenter type of its own. It has no data to bind, so a show is just the
 * view's animation and settle delay.
 */
#pragma once

#include "game/utilities/addressable_id_attribute.hpp"
#include "game_screens/transition/base_transition_presenter.hpp"
#include "game_screens/transition/simple_transition_view.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::transition {

class SimpleTransitionPresenter final : public BaseTransitionPresenter<SimpleTransitionView> {
 public:
  using Dependencies = platform::di::Deps<>;
  static constexpr game::AddressableIdAttribute AddressableId{"SimpleTransitionView"};

  platform::Task<> BindData() override { co_return; }
};

}  // namespace game_screens::transition
