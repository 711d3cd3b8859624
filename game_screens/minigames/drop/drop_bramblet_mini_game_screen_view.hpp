#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace game_screens::minigames {

// The gate of the drop mini-game: its Play button.
class DropBrambletMiniGameScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> btnPlay;
};
REFLECT_DERIVED(DropBrambletMiniGameScreenView, screenflow::BaseView, btnPlay);

}  // namespace game_screens::minigames
