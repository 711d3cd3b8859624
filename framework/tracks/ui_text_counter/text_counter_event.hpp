#pragma once

#include "platform/ui/events/ui_event.hpp"

namespace framework {

// The listeners of a UI text counter clip, called with each value it shows.
class TextCounterEvent final : public platform::ui::UIEvent<float> {};

}  // namespace framework
