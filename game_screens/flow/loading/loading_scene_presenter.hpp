#pragma once

#include "metagame/loading/tavex_loading_screen_presenter.hpp"

namespace game_screens::flow {

// The game's start-up screen: the meta-game's loading sequence as it is, with "1.MainScene" as
// the next scene and "Loading {0}%" as its text.
class LoadingScenePresenter final : public metagame::TavexLoadingScreenPresenter {
 public:
  using TavexLoadingScreenPresenter::TavexLoadingScreenPresenter;
};

}  // namespace game_screens::flow
