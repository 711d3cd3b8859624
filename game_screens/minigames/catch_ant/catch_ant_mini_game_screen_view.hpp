#pragma once

#include "game_screens/minigames/catch_ant/catch_ant_game_controller.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace game_screens::minigames {

// The catch-the-ants screen: Play, the ants still to catch as a number and a bar, and the game.
class CatchAntMiniGameScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> btnPlay;
  platform::Ref<platform::ui::Text> txtAntCount;
  platform::Ref<platform::ui::Slider> sldAntCount;
  platform::Ref<CatchAntGameController> catchAntGameController;
};
REFLECT_DERIVED(CatchAntMiniGameScreenView, screenflow::BaseView, btnPlay, txtAntCount, sldAntCount,
                catchAntGameController);

}  // namespace game_screens::minigames
