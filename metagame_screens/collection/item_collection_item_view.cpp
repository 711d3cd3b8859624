/*
 * Links each button of a cell to its callback member. Awake adds the listeners, and a press looks
 * the callback up at that moment, so callbacks can be set, replaced or cleared later without
 * touching the listeners.
 */
#include "metagame_screens/collection/item_collection_item_view.hpp"

namespace metagame_screens {
namespace {

// Takes a pointer to the member, not the function in it, since the callback is usually still unset
// on waking. A button missing from the cell is skipped.
void Wire(const platform::Ref<platform::ui::Button>& button,
          ItemCollectionItemView::Callback ItemCollectionItemView::*callback,
          ItemCollectionItemView& view) {
  if (!button) return;
  button->OnClick().AddListener(&view, [&view, callback] {
    if (view.*callback) (view.*callback)();
  });
}

}  // namespace

void ItemCollectionItemView::Awake() {
  Wire(btnBuyCoin, &ItemCollectionItemView::OnBuyCoin, *this);
  Wire(btnBuyAds, &ItemCollectionItemView::OnBuyAds, *this);
  Wire(btnBuyIap, &ItemCollectionItemView::OnBuyIap, *this);
  Wire(btnSelect, &ItemCollectionItemView::OnSelect, *this);
  Wire(btnUse, &ItemCollectionItemView::OnUse, *this);
  Wire(btnDailyReward, &ItemCollectionItemView::OnBuyDailyReward, *this);
  Wire(btnLuckySpin, &ItemCollectionItemView::OnBuyLuckySpin, *this);
  Wire(btnStartPack, &ItemCollectionItemView::OnBuyStartPack, *this);
}

// The listeners stay on the buttons; until new callbacks are set, a press does nothing.
void ItemCollectionItemView::ClearCallbacks() {
  for (Callback* callback : {&OnBuyCoin, &OnBuyAds, &OnBuyIap, &OnSelect, &OnUse, &OnBuyDailyReward,
                             &OnBuyLuckySpin, &OnBuyStartPack}) {
    *callback = nullptr;
  }
}

}  // namespace metagame_screens
