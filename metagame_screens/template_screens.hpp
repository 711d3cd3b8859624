#pragma once

#include "platform/engine/component_registry.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"

namespace metagame_screens {

// The view classes of the template's level-flow, end-game, settings, rate and item popups.
void RegisterTemplateScreensComponents(platform::ComponentRegistry& registry);
// Lists those presenters by class name, for the widgets that open them by name (the settings
// button opens "TavexSettingPopupPresenter").
void ListTemplateScreens(screenflow::ScreenPresenterRegistry& registry);

}  // namespace metagame_screens
