/*
 * Checks when TavexFeatureConfig takes its switches from a fake remote config and that a destroyed
 * one is left alone. The tests toggle the fake's fetched flag and step the loop to let the pending
 * requests finish.
 */
#include "metagame/ui/tavex_feature_config.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/testing/test_loop.hpp"
#include "services/testing/fake_remote_config.hpp"

namespace metagame {
namespace {

class TavexFeatureConfigTest : public ::testing::Test {
 protected:
  platform::TestLoop loop;
  std::shared_ptr<services::testing::FakeRemoteConfig> remote =
      std::make_shared<services::testing::FakeRemoteConfig>();
  // Built from remote, so it has to be declared after it.
  TavexFeatureConfig config{remote};
};

TEST_F(TavexFeatureConfigTest, SwitchesStayOnUntilTheFirstFetchThenTakeTheirRemoteValuesOnce) {
  remote->fetched = false;
  // The values are there from the start, but fetched is false, so the switches must still read
  // true after a frame.
  remote->values = {{"IsDailyRewardEnable", "false"}, {"IsSFXEnable", "false"}};
  config.Initialize();
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_TRUE(config.IsDailyRewardEnable);
  EXPECT_TRUE(config.IsSFXEnable);

  remote->fetched = true;
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_FALSE(config.IsDailyRewardEnable);
  EXPECT_FALSE(config.IsSFXEnable);
  EXPECT_TRUE(config.IsLeaderboardEnable);  // absent: the default passed with the request
  EXPECT_TRUE(config.IsVFXEnable);

  remote->values["IsDailyRewardEnable"] = "true";
  remote->values["IsVFXEnable"] = "false";
  loop.RunFor(1);
  EXPECT_FALSE(config.IsDailyRewardEnable);  // a later fetch is not picked up
  EXPECT_TRUE(config.IsVFXEnable);
}

TEST_F(TavexFeatureConfigTest, AConfigGoneBeforeTheFetchIsNeverWritten) {
  remote->fetched = false;
  auto early = std::make_unique<TavexFeatureConfig>(remote);
  early->Initialize();
  // The destructor cancels the pending requests before the fetch is reported as done.
  early.reset();
  remote->fetched = true;
  loop.Step(platform::TestLoop::kFrame);  // under ASan a write into the freed object would fail
  SUCCEED();
}

}  // namespace
}  // namespace metagame
