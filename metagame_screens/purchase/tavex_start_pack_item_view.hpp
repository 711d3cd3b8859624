#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace metagame_screens {

// A cell of the starter pack's reward list.
class TavexStartPackItemView final : public screenflow::TViewMono {
 public:
  platform::Ref<platform::ui::Image> imgIcon;
  platform::Ref<platform::ui::Text> txtValue;
};
REFLECT(TavexStartPackItemView, imgIcon, txtValue);

}  // namespace metagame_screens
