/*
 * Plays small JSON sequences through the track fixture and checks the loop's time scale, the clip
 * names and the play head. The frame counts assume steps of 0.1 s at normal speed, with the first
 * frame after Play adding no time.
 */
#include <gtest/gtest.h>

#include "framework/testing/track_test_fixture.hpp"
#include "platform/core/console.hpp"

namespace framework {
namespace {

using TimeTracksTest = testing::TrackTest;

constexpr const char* kSlowMotion = R"({"duration": 4, "tracks": [{"type": "TimeScaleTrack",
    "name": "Slow", "clips": [{"start": 1, "duration": 1, "template": {"timeScale": 0.5}}]}]})";

TEST_F(TimeTracksTest, ATimeScaleClipHalvesTheGamesSpeedWhileItPlays) {
  Load(kSlowMotion);
  director.Play();
  Frames(12);  // 1.1 s of sequence time
  EXPECT_EQ(loop.TimeScale(), 0.5f);
  // The clip's remaining 0.9 s takes about 18 frames at half speed, which leaves about 12 at full
  // speed to get clear of it.
  Frames(30);  // past the clip, at half speed for its second
  EXPECT_GT(director.Time(), 2.0);
  EXPECT_EQ(loop.TimeScale(), 1.0f);

  director.Stop();
  director.Play();
  Frames(13);
  ASSERT_EQ(loop.TimeScale(), 0.5f);
  // Stopping here, not playing past the end, checks that the scale is also reset when the clip is
  // cut short.
  director.Stop();  // inside the clip
  EXPECT_EQ(loop.TimeScale(), 1.0f);
}

// In order: a marker at 1, a jump back to it at 2, a pause, a jump with condition 1 (Never), and a
// jump to 0.5.
constexpr const char* kLoop = R"({"duration": 4, "tracks": [{"type": "TimeMachineTrack",
    "name": "Machine", "clips": [
      {"start": 1, "duration": 0.5, "action": 0, "markerLabel": "loop"},
      {"start": 2, "duration": 0.5, "action": 2, "markerToJumpTo": "loop"},
      {"start": 2.5, "duration": 0.5, "action": 3},
      {"start": 3, "duration": 0.5, "action": 1, "timeToJumpTo": 3.75, "condition": 1},
      {"start": 3.5, "duration": 0.5, "action": 1, "timeToJumpTo": 0.5}]}]})";

TEST_F(TimeTracksTest, AJumpToAnEarlierMarkerLoopsTheSectionUntilTheTimeMovesPastIt) {
  Load(kLoop);
  director.Play();
  EXPECT_EQ(ClipName("Machine", 0), "\u25CF loop");
  EXPECT_EQ(ClipName("Machine", 1), "\u21A9\uFE0E  loop");
  EXPECT_EQ(ClipName("Machine", 2), "||");
  EXPECT_EQ(ClipName("Machine", 4), "\u21A9 0.5");

  // A hundred frames are about 10 s, far more than the 4 s sequence, so staying below 2.1 needs
  // the jump to fire repeatedly.
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    ASSERT_GE(director.Time(), 0.0);
    ASSERT_LT(director.Time(), 2.1) << "looping between the marker and the jump";
  }
  // The jump clip ends at 2.5, so starting just after it breaks out of the loop.
  director.SetTime(2.55);
  Frames(6);  // over the pause clip and the clip whose condition never holds
  EXPECT_GT(director.Time(), 3.0);
  // About 3.15 plus 0.5 s passes 3.5, where the last clip sends the play head back to 0.5.
  Frames(5);
  EXPECT_LT(director.Time(), 1.0) << "the jump to a time";
}

TEST_F(TimeTracksTest, AJumpToALabelNoMarkerCarriesReachesTheConsole) {
  Load(R"({"tracks": [{"type": "TimeMachineTrack", "name": "Machine", "clips": [
             {"start": 0, "duration": 1, "action": 2, "markerToJumpTo": "nowhere"}]}]})");
  platform::ConsoleCapture console;
  // The clip starts at 0 and no frames are run, so Play itself has to process it; the mixer's
  // exception must end as console text, with the director still playing.
  director.Play();
  EXPECT_TRUE(console.Contains("nowhere"));
  EXPECT_TRUE(director.IsPlaying());
}

}  // namespace
}  // namespace framework
