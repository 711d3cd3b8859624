/*
 * Holds the popup's price text and two buttons as reflected fields, so their names are part of the
 * prefab's data. The presenter checks each reference before use, so one may be left unset.
 */
#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The remove-ads offer ("TavexRemoveAdPopupView").
class TavexRemoveAdPopupView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Text> priceText;
  platform::Ref<platform::ui::Button> btnRemoveAds;
  platform::Ref<platform::ui::Button> btnClose;
};
REFLECT_DERIVED(TavexRemoveAdPopupView, screenflow::BaseView, priceText, btnRemoveAds, btnClose);

}  // namespace metagame_screens
