#pragma once

#include <memory>
#include <optional>

#include "metagame/services/i_store_rating_service.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/device/application.hpp"
#include "platform/device/in_app_review.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The store's in-app review, with the app's store page when the review cannot be shown. Each
// launch prepares a fresh review.
class AndroidStoreRatingService final : public IStoreRatingService {
 public:
  using Dependencies =
      platform::di::Deps<platform::device::IInAppReview, platform::device::IApplication>;
  using Interfaces = platform::di::Types<IStoreRatingService>;

  static constexpr const char* kStoreHost = "https://play.google.com";

  AndroidStoreRatingService(std::shared_ptr<platform::device::IInAppReview> review,
                            std::shared_ptr<platform::device::IApplication> application);

  platform::Task<> LaunchStoreRating() override;

 private:
  // Requests the review; a failure opens the store page when `force` is set.
  platform::Task<> InitReview(bool force);
  platform::Task<> LaunchReview();
  void DirectlyOpen();

  std::shared_ptr<platform::device::IInAppReview> review_;
  std::shared_ptr<platform::device::IApplication> application_;
  std::optional<platform::device::ReviewInfo> playReviewInfo_;
  std::optional<platform::CancellationTokenSource> cts_;
};

}  // namespace metagame
