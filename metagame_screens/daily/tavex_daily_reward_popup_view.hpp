/*
 * Plain data for the daily reward popup: references to the day-cell adapter and two buttons plus a
 * sound key, with no logic of its own.
 */
#pragma once

#include <string>

#include "metagame_screens/daily/tavex_daily_reward_pack_adapter.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The daily reward popup ("TavexDailyRewardPopupView").
class TavexDailyRewardPopupView final : public screenflow::BaseView {
 public:
  platform::Ref<TavexDailyRewardPackAdapter> dailyRewardPackAdapter;
  platform::Ref<platform::ui::Button> btnClaim;
  platform::Ref<platform::ui::Button> btnClose;
  // Played when the claimed rewards fly.
  std::string claimSoundKey;
};
// A field renamed above must be renamed here too, and one left out of the list is not reflected.
REFLECT_DERIVED(TavexDailyRewardPopupView, screenflow::BaseView, dailyRewardPackAdapter, btnClaim,
                btnClose, claimSoundKey);

}  // namespace metagame_screens
