/*
 * Adds the library's component classes to the given registry, naming the loading view and the
 * helper components directly and leaving the UI components to RegisterTavexUIComponents.
 */
#include "metagame/metagame_components.hpp"

#include "metagame/helpers/adjust_size_box_collider_3d_with_rect_transform.hpp"
#include "metagame/helpers/tavex_choice_slider.hpp"
#include "metagame/loading/tavex_loading_screen_view.hpp"
#include "metagame/ui/tavex_ui_components.hpp"

namespace metagame {

void RegisterMetagameComponents(platform::ComponentRegistry& registry) {
  registry.Register<TavexLoadingScreenView>();
  registry.Register<TavexChoiceSlider>();
  registry.Register<AdjustSizeBoxCollider3DWithRectTransform>();
  RegisterTavexUIComponents(registry);
}

}  // namespace metagame
