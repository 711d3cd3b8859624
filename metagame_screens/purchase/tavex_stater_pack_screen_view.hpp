/*
 * Carries the references the starter-pack screen works with: its buttons, the gift image, the
 * price text and the pack adapter. The class has no behaviour of its own.
 */
#pragma once

#include "metagame_screens/purchase/tavex_stater_pack_adapter.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The starter-pack offer ("TavexStaterPackScreenView").
class TavexStaterPackScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> btnClose;
  platform::Ref<platform::ui::Button> btnBuy;
  platform::Ref<platform::ui::Button> btnRestore;
  platform::Ref<platform::ui::Button> btnPolicy;
  platform::Ref<platform::ui::Button> btnTerms;
  platform::Ref<platform::ui::Image> imgGift;
  platform::Ref<TavexStaterPackAdapter> adapter;
  platform::Ref<platform::ui::Text> txtPrice;
};
// The names repeat the fields declared above, and the base view is named first, so a field added,
// renamed or removed there needs the same change here.
REFLECT_DERIVED(TavexStaterPackScreenView, screenflow::BaseView, btnClose, btnBuy, btnRestore,
                btnPolicy, btnTerms, imgGift, adapter, txtPrice);

}  // namespace metagame_screens
