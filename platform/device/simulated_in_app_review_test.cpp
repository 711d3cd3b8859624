/*
 * Steps a frame loop by hand to check that the simulated review request and launch take one frame
 * each, that a failed request leaves the launch uncounted, and that cancelling ends a request with
 * an exception.
 */
#include "platform/device/simulated_in_app_review.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"

namespace platform::device {
namespace {

Task<ReviewError> RequestThenLaunch(IInAppReview& review) {
  // The request's own error is not looked at here: its Info goes on as it is, so the caller sees
  // only the launch's error.
  ReviewRequest request = co_await review.RequestReviewFlow();
  co_return co_await review.LaunchReviewFlow(request.Info);
}

TEST(SimulatedInAppReview, RequestsAndLaunchesOneFrameEach) {
  TestLoop loop;
  SimulatedInAppReview review;
  auto shown = RequestThenLaunch(review);
  EXPECT_FALSE(shown.IsCompleted());
  loop.Step(TestLoop::kFrame);
  EXPECT_FALSE(shown.IsCompleted());
  loop.Step(TestLoop::kFrame);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_EQ(shown.Result(), ReviewError::None);
  EXPECT_EQ(review.Launches(), 1);

  review.Answers().RequestError = ReviewError::NetworkError;
  auto failed = RequestThenLaunch(review);
  loop.RunUntil([&] { return failed.IsCompleted(); }, 10);
  EXPECT_EQ(failed.Result(), ReviewError::Unknown);  // no information to launch with
  EXPECT_EQ(review.Requests(), 2);
  EXPECT_EQ(review.Launches(), 1);
}

TEST(SimulatedInAppReview, ACancelledRequestEndsWithoutAnswer) {
  TestLoop loop;
  SimulatedInAppReview review;
  CancellationTokenSource cancel;
  auto request = review.RequestReviewFlow(cancel.Token());
  cancel.Cancel();
  // One step completes the cancelled request; the exception appears only when Result() is read.
  loop.Step(TestLoop::kFrame);
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_THROW(request.Result(), OperationCanceledException);
}

}  // namespace
}  // namespace platform::device
