#pragma once

#include "platform/ui/controls/button.hpp"
#include "platform/ui/events/pointer_event_data.hpp"

namespace metagame_screens::testing {

// A left click on the button as the event system delivers one: ignored when the button is
// inactive or not interactable.
inline void Press(platform::ui::Button& button) {
  platform::ui::PointerEventData click;
  button.OnPointerClick(click);
}

}  // namespace metagame_screens::testing
