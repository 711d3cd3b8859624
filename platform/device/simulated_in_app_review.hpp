#pragma once

#include "platform/device/in_app_review.hpp"

namespace platform::device {

// The review flow answered from settings, one frame after each call.
class SimulatedInAppReview final : public IInAppReview {
 public:
  struct Settings {
    ReviewError RequestError = ReviewError::None;
    ReviewError LaunchError = ReviewError::None;
  };

  explicit SimulatedInAppReview(Settings settings) : settings_(settings) {}
  SimulatedInAppReview() = default;

  Task<ReviewRequest> RequestReviewFlow(CancellationToken token = {}) override;
  Task<ReviewError> LaunchReviewFlow(std::optional<ReviewInfo> info,
                                     CancellationToken token = {}) override;

  Settings& Answers() { return settings_; }
  int Requests() const { return requests_; }
  // Reviews the player was shown.
  int Launches() const { return launches_; }

 private:
  Settings settings_;
  std::uint64_t nextInfo_ = 1;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace platform::device
