/*
 * A passive holder of two control references with no behaviour of its own; the reflection macro
 * lists both by name, so renaming or adding a field means changing that list too.
 */
#pragma once

#include "game_screens/ui_base_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/input_field.hpp"

namespace game_screens::adoption {

// The pet's name: a single-line input and Done.
class NamingBrambletScreenView final : public UIBaseView {
 public:
  platform::Ref<platform::ui::InputField> txtNameInput;
  platform::Ref<platform::ui::Button> btnDone;
};
REFLECT_DERIVED(NamingBrambletScreenView, screenflow::BaseView, txtNameInput, btnDone);

}  // namespace game_screens::adoption
