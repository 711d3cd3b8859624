#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The base of the smaller end-of-level screens: a Next button.
class BaseEndGameScreenView : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> btnNext;

 protected:
  BaseEndGameScreenView() = default;
};
REFLECT_DERIVED(BaseEndGameScreenView, screenflow::BaseView, btnNext);

}  // namespace metagame_screens
