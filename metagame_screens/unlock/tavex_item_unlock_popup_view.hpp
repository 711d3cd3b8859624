/*
 * Holds the controls of the item-unlock popup as public engine references and adds no logic of its
 * own, so wiring and content are left to the code that uses the view.
 */
#pragma once

#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame/widgets/tavex_ads_button.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The item-unlock popup ("TavexItemUnlockPopupView").
class TavexItemUnlockPopupView final : public screenflow::BaseView {
 public:
  platform::Ref<metagame::TavexCurrencyView> CurrencyView;
  platform::Ref<platform::ui::Image> ImgItem;
  platform::Ref<platform::ui::Button> BtnHome;
  platform::Ref<platform::ui::Button> BtnSkip;
  platform::Ref<metagame::TavexAdsButton> BtnGet;
};
// Reflection knows the fields by this list, so a new control has to be added here as well as in
// the class.
REFLECT_DERIVED(TavexItemUnlockPopupView, screenflow::BaseView, CurrencyView, ImgItem, BtnHome,
                BtnSkip, BtnGet);

}  // namespace metagame_screens
