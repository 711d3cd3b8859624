/*
 * A plain holder of widget references with no logic of its own: the presenter writes the values
 * and listens to the buttons, testing each reference before use.
 */
#pragma once

#include "game_screens/ui_base_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::home {

// The home: the pet's thumbnail, age and meters, and Play, Shop and Decor.
class HomeScreenView final : public UIBaseView {
 public:
  platform::Ref<platform::ui::Text> txtMonth;
  platform::Ref<platform::ui::Slider> sldHeaven;
  platform::Ref<platform::ui::Slider> sldHell;
  platform::Ref<platform::ui::Button> btnPlay;
  platform::Ref<platform::ui::Button> btnShop;
  platform::Ref<platform::ui::Button> btnDecor;
  platform::Ref<platform::ui::Image> thumbBram;
};
// Lists each of the seven fields above; a field added to the class needs an entry here to be
// reflected.
REFLECT_DERIVED(HomeScreenView, screenflow::BaseView, txtMonth, sldHeaven, sldHell, btnPlay,
                btnShop, btnDecor, thumbBram);

}  // namespace game_screens::home
