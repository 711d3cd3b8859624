/*
 * Plays both review steps from configured answers, choosing each answer before a one-frame wait,
 * so changing the settings during the wait has no effect on it.
 */
#include "platform/device/simulated_in_app_review.hpp"

#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"

namespace platform::device {

Task<ReviewRequest> SimulatedInAppReview::RequestReviewFlow(CancellationToken token) {
  // Counted before the wait, so cancelled and failed requests count too.
  ++requests_;
  ReviewRequest answer{settings_.RequestError, std::nullopt};
  if (answer.Error == ReviewError::None) answer.Info = ReviewInfo{nextInfo_++};
  co_await NextFrame(FramePhase::Update, token);
  co_return answer;
}

Task<ReviewError> SimulatedInAppReview::LaunchReviewFlow(std::optional<ReviewInfo> info,
                                                         CancellationToken token) {
  // Missing information gives Unknown whatever the settings say; the id itself isn't checked.
  ReviewError answer = info ? settings_.LaunchError : ReviewError::Unknown;
  co_await NextFrame(FramePhase::Update, token);
  // After the wait, so a cancelled launch isn't counted as shown.
  if (answer == ReviewError::None) {
    ++launches_;
    Console::Log("In-app review shown");
  }
  co_return answer;
}

}  // namespace platform::device
