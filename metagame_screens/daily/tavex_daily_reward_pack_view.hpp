/*
 * Holds the parts of a day cell and passes a claim press to a callback that can be swapped. The
 * button is subscribed once, in Awake, while each bind replaces the callback, so a cell reused for
 * another day doesn't gather listeners.
 */
#pragma once

#include <functional>
#include <memory>

#include "metagame_screens/daily/tavex_daily_reward_item_adapter.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace metagame_screens {

// One day cell of the daily reward grid. Its claim button (optional) calls OnClickClaimButton.
class TavexDailyRewardPackView final : public screenflow::TViewMono {
 public:
  // Filled only for a day whose record names no pack image.
  platform::Ref<TavexDailyRewardItemAdapter> dailyRewardItemAdapter;
  platform::Ref<platform::ui::Button> btnClaim;
  platform::Ref<platform::ui::Text> txtDayLabel;
  platform::Ref<platform::GameObject> objClaimed;
  platform::Ref<platform::GameObject> objClaimedCheckIcon;
  platform::Ref<platform::GameObject> objClaimByAds;
  platform::Ref<platform::ui::Image> imgBackground;
  // Each bind gives imgBackground one of these two sprites, the second for the day labelled TODAY.
  std::shared_ptr<const platform::ui::Sprite> sprBgNormal;
  std::shared_ptr<const platform::ui::Sprite> sprBgCurrentDay;
  platform::Ref<platform::ui::Image> packImg;
  // Cover the cell while none of its rewards may be seen yet.
  bool coverPackWhenAllItemsHidden = false;
  // Left as it is unless coverPackWhenAllItemsHidden is set.
  platform::Ref<platform::GameObject> coverImg;

  std::function<void()> OnClickClaimButton;

  void Awake() override {
    if (btnClaim) {
      // The callback is looked up at the press, so the latest bind's one runs, and a press before
      // the first bind does nothing.
      btnClaim->OnClick().AddListener([this] {
        if (OnClickClaimButton) OnClickClaimButton();
      });
    }
  }
};
REFLECT(TavexDailyRewardPackView, dailyRewardItemAdapter, btnClaim, txtDayLabel, objClaimed,
        objClaimedCheckIcon, objClaimByAds, imgBackground, sprBgNormal, sprBgCurrentDay, packImg,
        coverPackWhenAllItemsHidden, coverImg);

}  // namespace metagame_screens
