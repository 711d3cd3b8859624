/*
 * Runs the win screen: it animates the unlock progress of one item, records the item's new status,
 * and offers home, replay, next and a rewarded ad. BindData stores the item id, re-arms the ad and
 * starts the progress without waiting for it, then awaits the star rating. The progress moves the
 * item to InProgress at once or to Owned when the bar ends. The ad button gets its service in
 * OnViewReady, its placement in BindData and its Dispose with the screen.
 */
#include "metagame_screens/end_game/tavex_win_screen_presenter.hpp"

#include <utility>

#include "framework/tracks/counter_format.hpp"
#include "metagame_screens/home/tavex_home_simple_screen_presenter.hpp"
#include "metagame_screens/sprite_loading.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_sequence.hpp"

namespace metagame_screens {

using metagame::TavexItemData;

TavexWinScreenPresenter::TavexWinScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<metagame::TavexInventoryDataController> inventory,
    std::shared_ptr<metagame::TavexSoundServices> sounds,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      gameAssets_(std::move(gameAssets)),
      inventory_(std::move(inventory)),
      sounds_(std::move(sounds)),
      adService_(std::move(adService)) {}

void TavexWinScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  TavexWinScreenView& view = RequireView();
  if (view.btnAds) {
    view.btnAds->OnViewReady(adService_);
    view.btnAds->OnClick().AddListener(this, &TavexWinScreenPresenter::OnClickAds);
  }
  if (view.btnHome)
    view.btnHome->OnClick().AddListener(this, &TavexWinScreenPresenter::OnClickHome);
  if (view.btnReplay) {
    view.btnReplay->OnClick().AddListener(this, &TavexWinScreenPresenter::OnClickReplay);
  }
  if (view.btnNext)
    view.btnNext->OnClick().AddListener(this, &TavexWinScreenPresenter::OnClickNext);
}

platform::Task<> TavexWinScreenPresenter::BindData(std::shared_ptr<TavexWinScreenModel> model) {
  // Makes the ad payable again for this opening. The model is read without a check from here on,
  // so callers must pass one.
  rewarded_.Reset();
  // Kept as a member because OnItemUnlock takes no argument and may run only after the bar has
  // ended.
  itemId_ = model->ItemId;
  TavexWinScreenView& view = RequireView();
  if (view.btnAds) view.btnAds->BindData(AdPlacement());
  // Not awaited, so the bar does not hold up the sound, the glow or the stars.
  PlayItemUnlockProgress(model).Forget();
  sounds_->PlaySoundWin();
  if (view.useLightGlow && view.imgLightGlow) {
    // An earlier binding may have left its spin running; without the kill two tweens would turn
    // the same transform.
    tweenSpin.Kill();
    // With Yoyo the glow makes one full turn in 5 s and then turns back over the next 5 s,
    // repeating until it is killed.
    tweenSpin = platform::tween::RotateBy(view.imgLightGlow->GetTransform(), {0, 0, -360}, 5)
                    .SetEase(platform::tween::Ease::Linear)
                    .SetLoops(-1, platform::tween::LoopType::Yoyo);
  }
  if (view.useStarRate && view.starRateView) {
    auto stars = view.starRateView->SetStarRate(model->StarRate);
    co_await stars;
  }
}

platform::Task<> TavexWinScreenPresenter::PlayItemUnlockProgress(
    std::shared_ptr<TavexWinScreenModel> model) {
  // Holds the presenter alive across the sprite load below, since nobody awaits this task.
  const auto self = shared_from_this();
  TavexWinScreenView& view = RequireView();
  const float last = model->ItemUnlockLastValue;
  const float next = model->ItemUnlockNewValue;
  platform::tween::Sequence sequence = platform::tween::Sequence::Create();
  bool joined = false;
  if (view.useItemUnlockProgressText && view.txtItemUnlockProgress) {
    // The tween holds its own reference and tests it on each update, so a text destroyed midway is
    // skipped.
    const platform::Ref<platform::ui::Text> text(view.txtItemUnlockProgress.Get());
    const auto show = [text](float value) {
      if (text) text->SetText(framework::CounterFormat::Format("{0:N0}%", value * 100));
    };
    // Shows the starting value before the first tween update. From 0.4 to 0.7 the text begins at
    // "40%", passes "55%" after 0.25 s and ends at "70%".
    show(last);
    sequence.Join(platform::tween::Virtual<float>(last, next, 0.5, show)
                      .SetEase(platform::tween::Ease::Linear)
                      .SetTarget(*text));
    joined = true;
  }
  if (view.useItemUnlockProgressImage && view.imgItemUnlockProgress) {
    const TavexItemData* item =
        inventory_->GetItemData(model->ItemId, TavexItemData::Status::Locked).get();
    // An item without a blueprint record keeps the sprite already in the image, and the fill still
    // runs.
    if (item != nullptr && item->ItemBlueprintRecord != nullptr) {
      const std::string address = item->ItemBlueprintRecord->ImageAddress;
      auto front = LoadSpriteInto(*gameAssets_, address, view.imgItemUnlockProgress);
      co_await front;
      // The screen may have lost its view during the load, and `view` must not be touched after
      // that.
      if (View() == nullptr) co_return;
      if (view.imgItemUnlockProgressBackground) {
        view.imgItemUnlockProgressBackground->SetSprite(view.imgItemUnlockProgress->GetSprite());
      }
    }
    const platform::Ref<platform::ui::Image> fill(view.imgItemUnlockProgress.Get());
    fill->SetFillAmount(last);
    sequence.Join(platform::tween::Virtual<float>(last, next, 0.5,
                                                  [fill](float v) {
                                                    if (fill) fill->SetFillAmount(v);
                                                  })
                      .SetEase(platform::tween::Ease::Linear)
                      .SetTarget(*fill));
    joined = true;
  }
  if (view.useItemUnlockProgressSlider && view.sliderItemUnlockProgress) {
    const platform::Ref<platform::ui::Slider> slider(view.sliderItemUnlockProgress.Get());
    slider->SetValue(last);
    sequence.Join(platform::tween::Virtual<float>(last, next, 0.5,
                                                  [slider](float v) {
                                                    if (slider) slider->SetValue(v);
                                                  })
                      .SetEase(platform::tween::Ease::Linear)
                      .SetTarget(*slider));
    joined = true;
  }
  if (next < 1) {
    // Progress never takes an owned item back.
    metagame::TavexInventoryDataController::ItemPtr entry;
    // The status is written at once, without waiting for the bar. An item the inventory does not
    // find is also set to InProgress; for an owned one, a run from 0.1 to 0.2 changes nothing.
    if (!inventory_->TryGetItemData(model->ItemId, entry) ||
        entry->CurrentStatus != TavexItemData::Status::Owned) {
      inventory_->UpdateStatusItemData(model->ItemId, TavexItemData::Status::InProgress);
    }
  } else if (joined) {
    // A strong pointer in the callback would keep the presenter alive until the bar ends; the weak
    // one lets it go, and the unlock is then skipped.
    const std::weak_ptr<screenflow::IScreenPresenter> weak = self;
    sequence.OnComplete([this, weak] {
      if (!weak.expired()) OnItemUnlock();
    });
  } else {
    // No widget joined the sequence, so there is no bar to wait for and the item is owned right
    // away.
    sequence.Kill();
    OnItemUnlock();
  }
}

void TavexWinScreenPresenter::OnItemUnlock() {
  inventory_->UpdateStatusItemData(itemId_, TavexItemData::Status::Owned);
}

void TavexWinScreenPresenter::OnClickHome() {
  screenManager_->OpenScreen<TavexHomeSimpleScreenPresenter>().Forget();
}

void TavexWinScreenPresenter::OnClickAds() {
  // Asks for the same placement the button was bound to, so its readiness and the request agree.
  rewarded_.Show(*adService_, AdPlacement(), weak_from_this(), [this] { OnAdsRewarded(); });
}

void TavexWinScreenPresenter::Dispose() {
  TavexBaseScreenPresenter::Dispose();
  if (TavexWinScreenView* view = View(); view != nullptr && view->btnAds) view->btnAds->Dispose();
  // The spin loops without end, so it has to be stopped here.
  tweenSpin.Kill();
}

}  // namespace metagame_screens
