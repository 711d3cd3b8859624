#pragma once

#include "platform/core/reflect.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame {

// The short break shown before an interstitial ("BreakAdsPopupView").
class BreakAdsPopupView final : public screenflow::BaseView {};

REFLECT_DERIVED(BreakAdsPopupView, screenflow::BaseView);

}  // namespace metagame
