#include "screenflow/screen_flow_components.hpp"

#include "screenflow/notification/notification_popup_ui_view.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"
#include "screenflow/views/ui_screen_transition.hpp"

namespace screenflow {

void RegisterScreenFlowComponents(platform::ComponentRegistry& registry) {
  registry.Register<RootUICanvas>();
  registry.Register<UIScreenTransition>();
  registry.Register<NotificationPopupUIView>();
}

}  // namespace screenflow
