/*
 * Checks that the helper takes over its director once the time scale clearly differs from 1,
 * advances it at that scale and reports the time once a frame. It also covers removing a listener
 * and going back to scale 1.
 */
#include "framework/tracks/mardwen_helper.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "framework/testing/track_test_fixture.hpp"

namespace framework {
namespace {

using platform::media::DirectorUpdateMode;
using MardwenHelperTest = testing::TrackTest;

TEST_F(MardwenHelperTest, ATimeScaleOtherThanOnePlaysTheDirectorByHandAtThatSpeed) {
  Load(R"({"duration": 10, "tracks": []})");
  auto& helper = cutscene.AddComponent<MardwenHelper>();
  // The helper finds the director on its own object as soon as it is added.
  EXPECT_EQ(helper.mardwen.Get(), &director);
  std::vector<double> times;
  int other = 0;
  // The address of a local serves as the owner key.
  helper.AddOnUpdate(&times, [&](double t) { times.push_back(t); });
  helper.AddOnUpdate(&other, [&](double) { ++other; });
  helper.RemoveOnUpdate(&other);
  EXPECT_EQ(helper.RegisteredActions().size(), 1u);

  helper.SetTimeScale(1.0005f);
  EXPECT_EQ(director.UpdateMode(), DirectorUpdateMode::GameTime) << "within 0.001 of 1";
  helper.SetTimeScale(2);
  EXPECT_EQ(director.UpdateMode(), DirectorUpdateMode::Manual);
  director.Play();
  Frames(5);
  // Five frames at scale 2 add up to 1.0, so each frame lasts 0.1 s.
  EXPECT_NEAR(director.Time(), 1.0, 1e-9);
  ASSERT_EQ(times.size(), 5u);
  EXPECT_NEAR(times.back(), 1.0, 1e-9);
  EXPECT_EQ(other, 0);

  helper.SetTimeScale(1);
  EXPECT_EQ(director.UpdateMode(), DirectorUpdateMode::Manual) << "never switched back";
}

}  // namespace
}  // namespace framework
