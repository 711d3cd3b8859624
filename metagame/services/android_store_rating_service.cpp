/*
 * Shows the store's in-app review, and opens the app's store page when either requesting or
 * launching that review fails. LaunchReview requests a review first when none is held, then hands
 * it to the device.
 */
#include "metagame/services/android_store_rating_service.hpp"

#include <string>
#include <utility>

namespace metagame {

AndroidStoreRatingService::AndroidStoreRatingService(
    std::shared_ptr<platform::device::IInAppReview> review,
    std::shared_ptr<platform::device::IApplication> application)
    : review_(std::move(review)), application_(std::move(application)) {}

platform::Task<> AndroidStoreRatingService::LaunchStoreRating() { co_await LaunchReview(); }

// Keeps the review info on success. On failure playReviewInfo_ stays empty, which is how
// LaunchReview can tell that there is nothing to launch.
platform::Task<> AndroidStoreRatingService::InitReview(bool force) {
  cts_.emplace();
  const platform::device::ReviewRequest request =
      co_await review_->RequestReviewFlow(cts_->Token());
  if (request.Error == platform::device::ReviewError::None) {
    playReviewInfo_ = request.Info;
    cts_.reset();
  } else if (force) {
    DirectlyOpen();
  }
}

platform::Task<> AndroidStoreRatingService::LaunchReview() {
  if (!playReviewInfo_) {
    cts_.reset();
    co_await InitReview(true);
    // The store page is already open: launching without a review would open it a second time.
    if (!playReviewInfo_) co_return;
  }
  // The exchange empties playReviewInfo_ as the review is handed over, so the next launch has to
  // request a new one.
  const platform::device::ReviewError error =
      co_await review_->LaunchReviewFlow(std::exchange(playReviewInfo_, std::nullopt));
  if (error != platform::device::ReviewError::None) DirectlyOpen();
}

void AndroidStoreRatingService::DirectlyOpen() {
  application_->OpenUrl(std::string(kStoreHost) +
                        "/store/apps/details?id=" + application_->Identifier());
}

}  // namespace metagame
