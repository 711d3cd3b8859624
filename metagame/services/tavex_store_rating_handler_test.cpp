/*
 * Runs the rating handler with the Android rating service over a simulated review and a desktop
 * application. Each launch is followed by a few frames, because the handler starts the review
 * without waiting for it. The tests then check how often a review was requested and shown, whether
 * the store page was opened instead, and what the preferences remember.
 */
#include "metagame/services/tavex_store_rating_handler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/services/android_store_rating_service.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/device/simulated_in_app_review.hpp"

namespace metagame {
namespace {

using platform::device::ReviewError;

class StoreRatingTest : public ::testing::Test {
 protected:
  void LaunchAndSettle() {
    handler.LaunchStoreRating();
    // Gives the unawaited review task frames in which to finish; without them the counts could be
    // read too early.
    for (int i = 0; i < 5; ++i) world.loop.Step(platform::TestLoop::kFrame);
  }

  // Declared before the handler, which takes its preferences from this scope.
  testing::MetaCoreScope world;
  std::shared_ptr<platform::device::SimulatedInAppReview> review =
      std::make_shared<platform::device::SimulatedInAppReview>();
  std::shared_ptr<platform::device::DesktopApplication> application =
      std::make_shared<platform::device::DesktopApplication>();
  TavexStoreRatingHandler handler{std::make_shared<AndroidStoreRatingService>(review, application),
                                  world.prefs};
};

TEST_F(StoreRatingTest, EachLaunchPreparesAFreshReviewAndRemembersThePlayerWasAsked) {
  EXPECT_FALSE(handler.IsRated());
  LaunchAndSettle();
  LaunchAndSettle();
  // Two launches make two requests, so a prepared review is not reused.
  EXPECT_EQ(review->Requests(), 2);
  EXPECT_EQ(review->Launches(), 2);
  EXPECT_TRUE(application->OpenedUrls().empty());
  EXPECT_EQ(world.prefs->GetString("LD_StoreRating"), "TRUE");
}

TEST_F(StoreRatingTest, AReviewThatCannotBeShownOpensTheStorePageOnce) {
  const std::string page =
      "https://play.google.com/store/apps/details?id=" + application->Identifier();
  // The fallback is tried for both stages: first the request fails, then the request succeeds but
  // the launch fails.
  for (auto [requestError, launchError] : std::vector<std::pair<ReviewError, ReviewError>>{
           {ReviewError::NetworkError, ReviewError::None},
           {ReviewError::None, ReviewError::Unknown}}) {
    review->Answers() = {requestError, launchError};
    // The application is shared by both rounds, so the list grows from 0 to 1 to 2 and each round
    // must add exactly one entry.
    const std::size_t before = application->OpenedUrls().size();
    LaunchAndSettle();
    ASSERT_EQ(application->OpenedUrls().size(), before + 1);
    EXPECT_EQ(application->OpenedUrls().back(), page);
  }
  // The flag is set at launch whatever the review's outcome, so it holds even though both reviews
  // failed.
  EXPECT_TRUE(handler.IsRated());
}

}  // namespace
}  // namespace metagame
