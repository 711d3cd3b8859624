/*
 * Enters the screen flow's component types into the registry it is given, one call per type,
 * keeping no state of its own.
 */
#include "screenflow/screen_flow_components.hpp"

#include "platform/engine/component_fields_json.hpp"
#include "screenflow/buttons/animation_button.hpp"
#include "screenflow/buttons/mech_button.hpp"
#include "screenflow/buttons/mech_pointer_event.hpp"
#include "screenflow/installer/fps.hpp"
#include "screenflow/installer/game_info_mono.hpp"
#include "screenflow/layout/camera_stacker.hpp"
#include "screenflow/layout/follow_layout_element_preferred_size.hpp"
#include "screenflow/layout/non_drawing_graphic.hpp"
#include "screenflow/layout/rotate_ui_follow_orientation.hpp"
#include "screenflow/layout/safe_area.hpp"
#include "screenflow/layout/scale_screen_ratio.hpp"
#include "screenflow/layout/text_layout_element.hpp"
#include "screenflow/notification/notification_popup_ui_view.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"
#include "screenflow/views/ui_screen_transition.hpp"

namespace screenflow {

// Call this before loading a prefab or scene that names one of these components. A new component
// needs its header included above and a line here. Views that belong to a game or a test are not
// in the list and have to be registered by their owner, as the queue test does through
// RegisterTestViews.
void RegisterScreenFlowComponents(platform::ComponentRegistry& registry) {
  registry.Register<RootUICanvas>();
  registry.Register<UIScreenTransition>();
  registry.Register<NotificationPopupUIView>();
  registry.Register<AnimationButton>();
  registry.Register<MechButton>();
  registry.Register<MechPointerEvent>();
  registry.Register<FollowLayoutElementPreferredSize>();
  registry.Register<TextLayoutElement>();
  registry.Register<ScaleScreenRatio>();
  registry.Register<SafeArea>();
  registry.Register<NonDrawingGraphic>();
  registry.Register<CameraStacker>();
  registry.Register<RotateUIFollowOrientation>();
  registry.Register<Fps>();
  registry.Register<GameInfoMono>();
}

}  // namespace screenflow
