/*
 * Runs the star rating popup. BindData clears the choice and hides the stars, each star button
 * passes its count to OnClickStar, and Yes compares the last count with the number of star buttons
 * to decide on the store rating. The choice lives only in lastStarCount, so the star sizes are
 * display and are never read back.
 */
#include "metagame_screens/rate/tavex_rate_game_popup_presenter.hpp"

#include <utility>

#include "platform/tween/transform_tweens.hpp"

namespace metagame_screens {

TavexRateGamePopupPresenter::TavexRateGamePopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::TavexStoreRatingHandler> ratingHandler)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logger)),
      screenManager_(std::move(screenManager)),
      ratingHandler_(std::move(ratingHandler)) {}

platform::Task<> TavexRateGamePopupPresenter::BindData() {
  lastStarCount = 0;
  for (const auto& star : RequireView().StarImages) {
    if (!star) continue;
    // A growth still running from an earlier pick would write its scale over the zero set next.
    platform::tween::Kill(star->GetTransform());
    star->GetTransform().SetLocalScale(platform::Vector3::Zero());
  }
  return platform::CompletedTask();
}

void TavexRateGamePopupPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  TavexRateGamePopupView& view = RequireView();
  if (view.YesButton) {
    view.YesButton->OnClick().AddListener(this, &TavexRateGamePopupPresenter::OnClickYes);
  }
  if (view.LaterButton) {
    view.LaterButton->OnClick().AddListener(this, &TavexRateGamePopupPresenter::OnClickLater);
  }
  for (std::size_t i = 0; i < view.StarButtons.size(); ++i) {
    if (!view.StarButtons[i]) continue;
    // Buttons are indexed from 0 but counts from 1, so the third button reports 3. The count is
    // copied into the callback because i changes as the loop goes on.
    view.StarButtons[i]->OnClick().AddListener(
        this, [this, count = static_cast<int>(i) + 1] { OnClickStar(count); });
  }
  if (view.YesButton) {
    platform::Transform& yes = view.YesButton->GetTransform();
    // The pulse starts from the current scale, so it is reset first; the tween then swings between
    // 1 and 1.1 without end.
    yes.SetLocalScale(platform::Vector3::One());
    platform::tween::LocalScaleTo(yes, 1.1f, 1.0)
        .SetEase(platform::tween::Ease::Linear)
        .SetLoops(-1, platform::tween::LoopType::Yoyo);
  }
}

void TavexRateGamePopupPresenter::OnClickStar(int count) {
  TavexRateGamePopupView& view = RequireView();
  // A count outside the buttons is dropped and leaves the earlier choice as it was.
  if (count < 1 || count > static_cast<int>(view.StarButtons.size())) return;
  lastStarCount = count;
  // Stops at the shorter list, so a view with unequal numbers of buttons and images is not indexed
  // past either end.
  for (std::size_t i = 0; i < view.StarButtons.size() && i < view.StarImages.size(); ++i) {
    const auto& star = view.StarImages[i];
    if (!star) continue;
    platform::Transform& transform = star->GetTransform();
    // A pick within the last one's animation must not leave a star at the other pick's size.
    platform::tween::Kill(transform);
    // For a count of 3, indexes 0 to 2 grow to full size and the rest shrink to nothing.
    if (static_cast<int>(i) < count) {
      platform::tween::LocalScaleTo(transform, 1, 0.5).SetEase(platform::tween::Ease::OutElastic);
    } else {
      platform::tween::LocalScaleTo(transform, 0, 0.3).SetEase(platform::tween::Ease::OutCirc);
    }
  }
}

void TavexRateGamePopupPresenter::OnClickYes() {
  // With five buttons only a choice of 5 launches the rating; a lower choice just closes the
  // popup.
  if (lastStarCount == static_cast<int>(RequireView().StarButtons.size())) {
    ratingHandler_->LaunchStoreRating();
  }
  CloseView();
}

void TavexRateGamePopupPresenter::OnClickLater() { CloseView(); }

}  // namespace metagame_screens
