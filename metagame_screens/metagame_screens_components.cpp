#include "metagame_screens/metagame_screens_components.hpp"

#include "metagame_screens/connection/tavex_connect_error_popup_view.hpp"
#include "platform/engine/component_fields_json.hpp"

namespace metagame_screens {

void RegisterMetagameScreensComponents(platform::ComponentRegistry& registry) {
  registry.Register<TavexConnectErrorPopupView>();
}

}  // namespace metagame_screens
