#pragma once

#include "game_screens/transition/base_transition_view.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::transition {

// A cover with a title and a content text.
class TextTransitionView final : public BaseTransitionView {
 public:
  platform::Ref<platform::ui::Text> Title;
  platform::Ref<platform::ui::Text> Content;
};
REFLECT_DERIVED(TextTransitionView, BaseTransitionView, Title, Content);

}  // namespace game_screens::transition
