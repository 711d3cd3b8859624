#pragma once

#include <functional>

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace metagame_screens {

// A category button: btnChoose shows while the category is selected, btnNormal otherwise; both
// run OnButtonClick when it is set.
class TopButtonBarItemView final : public screenflow::TViewMono {
 public:
  void Awake() override {
    for (const auto* button : {&btnChoose, &btnNormal}) {
      if (*button) {
        (*button)->OnClick().AddListener(this, [this] {
          if (OnButtonClick) OnButtonClick();
        });
      }
    }
  }

  platform::Ref<platform::ui::Button> btnChoose;
  platform::Ref<platform::ui::Button> btnNormal;
  platform::Ref<platform::ui::Image> imgIcon;
  platform::Ref<platform::ui::Text> txtTittle;
  std::function<void()> OnButtonClick;
};
REFLECT(TopButtonBarItemView, btnChoose, btnNormal, imgIcon, txtTittle);

}  // namespace metagame_screens
