/*
 * Plays short JSON sequences on a loop that is stepped by hand and checks what the play head,
 * clips, markers and stop handlers do. The recording types at the top send their callbacks through
 * Write into a journal owned by the running fixture, so a test can compare the exact order of
 * calls. Other clip types act back on the loop or the director: they change the time scale, jump
 * or throw. Most steps are binary fractions, so times can be compared with exact equality.
 */
#include "platform/media/sequencer/director.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/media/sequencer/notification_receiver.hpp"
#include "platform/media/sequencer/sequence_types.hpp"
#include "platform/media/sequencer/sequence_types_json.hpp"

namespace platform::media {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The log of the fixture now alive, null outside a test. It is global because the behaviours and
// the receiver hold no reference to the fixture.
std::vector<std::string>* journal = nullptr;

// Callbacks during the engine's own teardown, after a test, are not written.
void Write(std::string line) {
  if (journal) journal->push_back(std::move(line));
}

// A clip whose behaviour writes every callback it gets.
struct RecordingBehaviour : PlayableBehaviour {
  std::string name;
  void OnBehaviourPlay(const Playable& p, const FrameInfo& info) override {
    // GetTime is local to the clip: B starts at 0.5 in kSequence, so it writes "play B 0" when the
    // director stands at 0.5.
    Write(fmt::format("play {} {}", name, p.GetTime()));
    (void)info;
  }
  void OnBehaviourPause(const Playable&, const FrameInfo&) override {
    Write(fmt::format("pause {}", name));
  }
  void ProcessFrame(const Playable& p, const FrameInfo& info, Object* binding) override {
    Write(fmt::format("frame {} {} dt={}{}{}", name, p.GetTime(), info.deltaTime,
                      info.firstFrame ? " first" : "", binding ? "" : " unbound"));
  }
};

struct RecordingClip : ClipAsset {
  std::string name;
  std::unique_ptr<PlayableBehaviour> CreateBehaviour(Director&) const override {
    Write("create " + name);
    auto behaviour = std::make_unique<RecordingBehaviour>();
    behaviour->name = name;
    return behaviour;
  }
};
REFLECT(RecordingClip, name);

struct RecordingMixer : PlayableBehaviour {
  void OnBehaviourPlay(const Playable&, const FrameInfo&) override { Write("mixer play"); }
  void OnBehaviourPause(const Playable&, const FrameInfo&) override { Write("mixer pause"); }
};

struct RecordingTrack : Track {
  using ClipType = RecordingClip;
  // The graph calls this before it creates the behaviours of the track's clips, which puts this
  // line ahead of the "create" lines. The renaming changes the asset itself, so another graph
  // built from the same sequence adds another "> ".
  std::unique_ptr<PlayableBehaviour> CreateTrackMixer(Director& director, int inputs) override {
    Write(
        fmt::format("mixer for {} clips, bound={}", inputs, director.GetBinding(*this) != nullptr));
    for (SequenceClip& clip : Clips()) clip.SetDisplayName("> " + clip.DisplayName());
    return std::make_unique<RecordingMixer>();
  }
};

// Sets the global time scale while its clip is active, back to 1 when it stops playing.
struct SlowMotionBehaviour : PlayableBehaviour {
  float scale = 1;
  // Sets the scale on every active frame, not once on entry. The scale belongs to the loop, so it
  // also acts on other directors that follow game time.
  void ProcessFrame(const Playable& p, const FrameInfo&, Object*) override {
    p.GetDirector().GetGameObject().GetEngine().Loop().SetTimeScale(scale);
  }
  void OnBehaviourPause(const Playable& p, const FrameInfo&) override {
    p.GetDirector().GetGameObject().GetEngine().Loop().SetTimeScale(1);
  }
};
REFLECT(SlowMotionBehaviour, scale);
struct SlowMotionClip : ClipAsset {
  SlowMotionBehaviour behaviour;
  std::unique_ptr<PlayableBehaviour> CreateBehaviour(Director&) const override {
    // Copies the loaded behaviour as a template, so each graph works on its own object and the
    // asset keeps its values.
    return std::make_unique<SlowMotionBehaviour>(behaviour);
  }
};
REFLECT(SlowMotionClip, behaviour);
struct SlowMotionTrack : Track {
  using ClipType = SlowMotionClip;
};

// Moves the play head back to `to` on every frame it is active.
struct JumpBehaviour : PlayableBehaviour {
  double to = 0;
  void ProcessFrame(const Playable& p, const FrameInfo&, Object*) override {
    p.GetDirector().SetTime(to);
  }
};
struct JumpClip : ClipAsset {
  double to = 0;
  std::unique_ptr<PlayableBehaviour> CreateBehaviour(Director&) const override {
    auto behaviour = std::make_unique<JumpBehaviour>();
    behaviour->to = to;
    return behaviour;
  }
};
REFLECT(JumpClip, to);
struct JumpTrack : Track {
  using ClipType = JumpClip;
};

struct ThrowingClip : ClipAsset {
  struct Behaviour : PlayableBehaviour {
    void ProcessFrame(const Playable&, const FrameInfo&, Object*) override {
      throw std::runtime_error("clip failed");
    }
  };
  std::unique_ptr<PlayableBehaviour> CreateBehaviour(Director&) const override {
    return std::make_unique<Behaviour>();
  }
};
struct ThrowingTrack : Track {
  using ClipType = ThrowingClip;
};

struct LabelMarker : Marker, INotification {
  std::string label;
};
REFLECT(LabelMarker, label);
struct SignalTrack : Track {};

class Receiver : public Component, public INotificationReceiver {
 public:
  std::function<void(const LabelMarker&)> onNotify;
  void OnNotify(const Playable& origin, const INotification& n, Object*) override {
    const auto& marker = dynamic_cast<const LabelMarker&>(n);
    // The origin is the track's mixer node, so this is the time of the evaluation, not the
    // marker's own: a marker at 0.5 passed by a frame landing on 0.6 is written "at 0.6". Writing
    // comes before onNotify, so the line is there even if the handler stops the director.
    Write(fmt::format("marker {} at {}", marker.label, origin.GetTime()));
    if (onNotify) onNotify(marker);
  }
};

// Maps the "type" strings of the JSON below to classes; a new test track or marker must be
// registered here before a sequence can name it.
SequenceTypes Types() {
  SequenceTypes types;
  types.RegisterTrack<RecordingTrack>();
  types.RegisterTrack<SlowMotionTrack>();
  types.RegisterTrack<JumpTrack>();
  types.RegisterTrack<ThrowingTrack>();
  types.RegisterTrack<SignalTrack>();
  types.RegisterMarker<LabelMarker>();
  return types;
}

// A one-second sequence: clip A on [0, 0.5), clip B on [0.5, 1], markers at 0, 0.5 and 1.
constexpr const char* kSequence = R"({
  "tracks": [
    { "type": "RecordingTrack", "name": "Record",
      "clips": [ { "start": 0.5, "duration": 0.5, "name": "B" },
                 { "start": 0, "duration": 0.5, "name": "A" } ] },
    { "type": "SignalTrack", "name": "Signals",
      "markers": [ { "type": "LabelMarker", "time": 1, "label": "end" },
                   { "type": "LabelMarker", "time": 0, "label": "start" },
                   { "type": "LabelMarker", "time": 0.5, "label": "middle" } ] } ] })";

class DirectorTest : public testing::Test {
 protected:
  DirectorTest() { journal = &log_; }
  // Runs before the members are destroyed. log_ goes first and engine_ later, so a callback during
  // engine teardown would otherwise write into a dead vector.
  ~DirectorTest() override { journal = nullptr; }

  std::shared_ptr<SequenceAsset> Load(const char* json) { return Types().Read(ParseJson(json)); }

  // A director on a new object, with the sequence and its signals bound to a receiver.
  Director& MakeDirector(const char* json, DirectorWrapMode wrap = DirectorWrapMode::None,
                         DirectorUpdateMode mode = DirectorUpdateMode::GameTime) {
    GameObject& object = engine_.CreateGameObject("Cutscene");
    Director& director = object.AddComponent<Director>();
    director.SetPlayOnAwake(false);
    director.SetWrapMode(wrap);
    director.SetUpdateMode(mode);
    director.SetSequence(Load(json));
    // Holds the receiver of the latest call only; with two directors, the first one's receiver is
    // not reachable through it.
    receiver_ = &engine_.CreateGameObject("Receiver").AddComponent<Receiver>();
    // The lookups come first because SetBinding throws std::invalid_argument for a name the
    // sequence lacks, and some sequences here have only one of these tracks or neither.
    if (director.Sequence()->FindTrack("Signals")) director.SetBinding("Signals", receiver_);
    if (director.Sequence()->FindTrack("Record")) director.SetBinding("Record", &object);
    return director;
  }

  // One frame of `seconds`; a manual director is moved by its owner instead.
  void Frame(Director& director, double seconds) {
    // Does by hand what the loop does in the other modes. The IsPlaying check leaves the play head
    // alone once the director has stopped.
    if (director.UpdateMode() == DirectorUpdateMode::Manual && director.IsPlaying()) {
      director.SetTime(director.Time() + seconds);
      director.Evaluate();
    }
    loop_.Step(seconds);
  }

  TestLoop loop_;
  Engine engine_{loop_};
  Receiver* receiver_ = nullptr;
  std::vector<std::string> log_;
};

class DirectorUpdateModeTest : public DirectorTest,
                               public testing::WithParamInterface<DirectorUpdateMode> {};

TEST_P(DirectorUpdateModeTest, PlaysClipsAndMarkersFrameByFrameAndStopsAtTheEnd) {
  Director& director = MakeDirector(kSequence, DirectorWrapMode::None, GetParam());
  int stops = 0;
  auto subscription = director.SubscribeStopped([&](Director&) {
    Write("stopped");
    ++stops;
  });
  director.Play();
  for (int i = 0; i < 6; ++i) Frame(director, 0.25);

  // The lines up to "marker start" belong to the evaluation at 0. At 0.5 A is over and B begins,
  // and A is paused first because clips are visited in time order. At 1 B still gets a frame,
  // since a clip ending with the sequence includes its last instant, and the stop follows in that
  // same fourth frame. The last two frames add nothing.
  EXPECT_THAT(log_, ElementsAreArray<std::string>({
                        "mixer for 2 clips, bound=true",
                        "create A",
                        "create B",
                        "mixer play",
                        "play A 0",
                        "frame A 0 dt=0 first",
                        "marker start at 0",
                        "frame A 0.25 dt=0.25",
                        "pause A",
                        "play B 0",
                        "frame B 0 dt=0.25",
                        "marker middle at 0.5",
                        "frame B 0.25 dt=0.25",
                        "frame B 0.5 dt=0.25",
                        "marker end at 1",
                        "pause B",
                        "mixer pause",
                        "stopped",
                    }));
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director.State(), DirectorState::Stopped);
  EXPECT_EQ(director.Time(), 0);
  // The JSON lists B first, so A at index 0 shows that clips are kept in time order. A single
  // prefix means the mixer was made once.
  EXPECT_EQ(director.Sequence()->Tracks()[0]->Clips()[0].DisplayName(), "> A");
}

INSTANTIATE_TEST_SUITE_P(EachClock, DirectorUpdateModeTest,
                         testing::Values(DirectorUpdateMode::GameTime,
                                         DirectorUpdateMode::UnscaledGameTime,
                                         DirectorUpdateMode::Manual));

TEST_F(DirectorTest, StoppedIsRaisedOnceForEachStopOfAPlayingDirector) {
  Director& director = MakeDirector(kSequence);
  std::vector<std::string> calls;
  auto first = director.SubscribeStopped([&](Director& d) {
    calls.push_back("first");
    d.Stop();  // re-entrant: already stopped
  });
  auto second = director.SubscribeStopped([&](Director&) { calls.push_back("second"); });

  director.Stop();  // never played
  EXPECT_TRUE(calls.empty());

  director.Play();
  loop_.Step(0.25);
  director.Stop();
  director.Stop();
  // The nested Stop in the first handler neither raises the event again nor keeps the second
  // handler from being called.
  EXPECT_THAT(calls, ElementsAre("first", "second"));

  director.Play();
  director.Pause();
  director.Stop();  // a paused director stops too
  // Each stop adds one entry per handler: 2 after the first, 4 here, 6 after disabling and 8 after
  // destruction.
  EXPECT_EQ(calls.size(), 4u);

  director.Play();
  director.GetGameObject().SetActive(false);  // disabling stops
  EXPECT_EQ(calls.size(), 6u);
  director.Play();  // not active: nothing
  EXPECT_EQ(director.State(), DirectorState::Stopped);

  director.GetGameObject().SetActive(true);
  director.Play();
  Destroy(&director.GetGameObject());
  loop_.Step(0.25);  // destroyed at the end of this frame, after playing on in it
  EXPECT_EQ(calls.size(), 8u);
}

TEST_F(DirectorTest, HoldAndLoopNeverStopByThemselves) {
  Director& hold = MakeDirector(kSequence, DirectorWrapMode::Hold);
  Director& loop = MakeDirector(kSequence, DirectorWrapMode::Loop);
  int stops = 0;
  auto a = hold.SubscribeStopped([&](Director&) { ++stops; });
  auto b = loop.SubscribeStopped([&](Director&) { ++stops; });
  hold.Play();
  loop.Play();
  // Ten frames make 2.5 seconds: hold reaches 1 in the fourth frame and stays there, while loop
  // wraps twice and stands at 2.5 - 2 = 0.5.
  for (int i = 0; i < 10; ++i) loop_.Step(0.25);
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(hold.Time(), 1.0);
  EXPECT_EQ(loop.Time(), 0.5);
  EXPECT_TRUE(hold.IsPlaying());
  EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(DirectorTest, MarkersAtStartAndEndFireOncePerPass) {
  Director& director = MakeDirector(kSequence, DirectorWrapMode::Loop);
  std::vector<std::string> labels;
  receiver_->onNotify = [&](const LabelMarker& m) { labels.push_back(m.label); };
  director.Play();
  for (int i = 0; i < 8; ++i) loop_.Step(0.25);  // two passes, ending on the loop point
  loop_.Step(0.6);                               // past the middle in one frame
  // In a loop the end at 1 and the start at 0 are the same moment, yet each marker appears once
  // per pass. The last "middle" comes from the 0.6 frame, which lands beyond 0.5 without touching
  // it.
  EXPECT_THAT(labels,
              ElementsAre("start", "middle", "end", "start", "middle", "end", "start", "middle"));

  // Held at the end, the end marker fires once.
  labels.clear();
  director.Stop();
  director.SetWrapMode(DirectorWrapMode::Hold);
  // Must follow Stop, which resets the time to 0. Playing from 0.75 leaves out start and middle;
  // the first frame reaches 1 and the next three stay there.
  director.SetTime(0.75);
  director.Play();
  for (int i = 0; i < 4; ++i) loop_.Step(0.25);
  EXPECT_THAT(labels, ElementsAre("end"));
}

TEST_F(DirectorTest, GameTimeFollowsTheTimeScaleSetDuringPlay) {
  // Slow motion at half speed while the clip on [0.5, 1.5) is active.
  constexpr const char* kSlow = R"({ "duration": 3, "tracks": [
      { "type": "SlowMotionTrack",
        "clips": [ { "start": 0.5, "duration": 1, "behaviour": { "scale": 0.5 } } ] } ] })";
  Director& scaled = MakeDirector(kSlow);
  Director& unscaled =
      MakeDirector(kSlow, DirectorWrapMode::None, DirectorUpdateMode::UnscaledGameTime);
  scaled.Play();
  std::vector<double> scaledTimes, unscaledTimes, scales;
  for (int i = 0; i < 7; ++i) {
    loop_.Step(0.25);
    scaledTimes.push_back(scaled.Time());
    unscaledTimes.push_back(unscaled.Time());
    scales.push_back(loop_.TimeScale());
    // Starts after the samples of the second frame are taken, so the first two unscaled entries
    // are 0.
    if (i == 1) unscaled.Play();
  }
  // The frame reaching 0.5 turns slow motion on; from the next frame the scaled director moves
  // by half the frame time, the unscaled one by all of it.
  EXPECT_THAT(scaledTimes, ElementsAre(0.25, 0.5, 0.625, 0.75, 0.875, 1.0, 1.125));
  EXPECT_THAT(unscaledTimes, ElementsAre(0, 0, 0.25, 0.5, 0.75, 1.0, 1.25));
  // After the last frame the directors are at 1.125 and 1.25, both still inside the clip that ends
  // at 1.5. If either had left it, the shared scale would have gone back to 1.
  EXPECT_THAT(scales, ElementsAre(1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5));

  // Stopped inside its clip, the clip puts the time scale back.
  unscaled.Stop();
  scaled.Stop();
  EXPECT_EQ(loop_.TimeScale(), 1);

  // A time scale changed from outside applies from the next frame.
  scaled.Play();
  loop_.SetTimeScale(2);
  loop_.Step(0.125);
  EXPECT_EQ(scaled.Time(), 0.25);
}

TEST_F(DirectorTest, AJumpBackLoopsTheSectionAndWinsOverTheEnd) {
  // Jumps from [0.7, 0.9) back to 0.25; the markers in between fire on each pass.
  constexpr const char* kJump = R"({ "tracks": [
      { "type": "JumpTrack", "clips": [ { "start": 0.7, "duration": 0.2, "to": 0.25 } ] },
      { "type": "SignalTrack", "name": "Signals",
        "markers": [ { "type": "LabelMarker", "time": 0.25, "label": "a" },
                     { "type": "LabelMarker", "time": 0.5, "label": "b" },
                     { "type": "LabelMarker", "time": 1, "label": "end" } ] } ] })";
  Director& director = MakeDirector(kJump);
  std::vector<std::string> labels;
  receiver_->onNotify = [&](const LabelMarker& m) { labels.push_back(m.label); };
  director.Play();
  for (int i = 0; i < 7; ++i) loop_.Step(0.25);  // jumps in the 3rd, 5th and 7th frames
  // Frames land on 0.25, 0.5 and 0.75, where the jump returns the play head to 0.25. The next
  // frame ends at 0.5 and delivers a as well as b, because a marker exactly at the jump target
  // counts as passed again. The seventh frame ends with a jump, so the a after it is still to
  // come.
  EXPECT_THAT(labels, ElementsAre("a", "b", "a", "b", "a", "b"));
  EXPECT_TRUE(director.IsPlaying());

  // Moving the play head past the jump clip lets the sequence end. The last jump left the play
  // head at 0.25; moving forward from there passes a, b and the end.
  director.SetTime(0.95);
  loop_.Step(0.25);
  EXPECT_THAT(labels, ElementsAre("a", "b", "a", "b", "a", "b", "a", "b", "end"));
  EXPECT_FALSE(director.IsPlaying());
}

TEST_F(DirectorTest, AStopFromAReceiverEndsTheEvaluationAndAHandlerMayPlayAgain) {
  Director& director = MakeDirector(kSequence);
  int plays = 0;
  receiver_->onNotify = [&](const LabelMarker& m) {
    if (m.label == "middle") director.Stop();
  };
  auto replay = director.SubscribeStopped([&](Director& d) {
    // Counts stops: the first one starts the sequence again from inside the handler, the second
    // leaves it stopped.
    if (++plays < 2) d.Play();
  });
  director.Play();
  // The second frame reaches 0.5, where the receiver stops the director and the handler restarts
  // it from 0. Frames three and four repeat this up to the second stop, so the end marker is not
  // reached.
  loop_.Step(0.25);
  loop_.Step(0.25);
  loop_.Step(0.25);
  loop_.Step(0.25);
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "marker start at 0"), 2);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "marker middle at 0.5"), 2);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "marker end at 1"), 0);
  EXPECT_FALSE(director.IsPlaying());
}

TEST_F(DirectorTest, PauseAndResumeHoldTheTimeAndReplayTheClips) {
  Director& director = MakeDirector(kSequence);
  director.Play();
  loop_.Step(0.25);
  director.Pause();
  loop_.Step(0.25);
  EXPECT_EQ(director.Time(), 0.25);
  EXPECT_EQ(director.State(), DirectorState::Paused);
  director.Play();  // resumes
  loop_.Step(0.25);
  EXPECT_EQ(director.Time(), 0.5);
  // Skips the seven lines from creation to "marker start at 0". The paused frame writes nothing,
  // and resuming creates nothing anew. The mixer's play callback waits for the next evaluation,
  // which is at 0.5, where A is already over, so only B is played.
  EXPECT_THAT(std::vector<std::string>(log_.begin() + 7, log_.end()),
              ElementsAre("frame A 0.25 dt=0.25", "pause A", "mixer pause", "mixer play",
                          "play B 0", "frame B 0 dt=0.25", "marker middle at 0.5"));
}

TEST_F(DirectorTest, PlayOnAwakeStartsInTheFirstUpdateUnlessSwitchedOffFirst) {
  GameObject& object = engine_.CreateGameObject("Auto");
  object.SetActive(false);
  Director& director = object.AddComponent<Director>();
  director.SetSequence(Load(kSequence));
  object.SetActive(true);
  EXPECT_FALSE(director.IsPlaying());
  loop_.Step(0.25);
  EXPECT_TRUE(director.IsPlaying());
  EXPECT_EQ(director.Time(), 0);  // started in this frame: advances from the next

  GameObject& other = engine_.CreateGameObject("Manual");
  Director& off = other.AddComponent<Director>();
  off.SetSequence(Load(kSequence));
  off.SetPlayOnAwake(false);  // as a component created beside it does
  loop_.Step(0.25);
  EXPECT_FALSE(off.IsPlaying());
}

TEST_F(DirectorTest, BindingsReachBehavioursAndReceiversWhileTheirObjectsLive) {
  Director& director = MakeDirector(kSequence);
  director.SetTime(0.25);
  director.Evaluate();  // stopped: shows the clips, no markers
  EXPECT_THAT(log_, testing::Contains("frame A 0.25 dt=0 first"));
  EXPECT_THAT(log_, testing::Not(testing::Contains(testing::HasSubstr("marker"))));

  director.SetTime(0);
  director.Play();
  // Changed after Play, so the running graph has to take over the new binding.
  director.SetBinding(*director.Sequence()->FindTrack("Record"), nullptr);
  Destroy(&receiver_->GetGameObject());
  loop_.Step(0.25);  // the receiver goes at the end of this frame
  loop_.Step(0.25);
  EXPECT_THAT(log_, testing::Contains("frame A 0.25 dt=0.25 unbound"));
  EXPECT_THAT(log_, testing::Contains("frame B 0 dt=0.25 unbound"));
  // By the frame at 0.5 the receiver is gone, and a track without a live binding drops its
  // markers.
  EXPECT_THAT(log_, testing::Not(testing::Contains("marker middle at 0.5")));
  EXPECT_THROW(director.SetBinding("Missing", nullptr), std::invalid_argument);
}

TEST_F(DirectorTest, AFailingClipIsLoggedAndTheRestPlaysOn) {
  Director& director = MakeDirector(R"({ "tracks": [
      { "type": "ThrowingTrack", "clips": [ { "start": 0, "duration": 1 } ] },
      { "type": "SignalTrack", "name": "Signals",
        "markers": [ { "type": "LabelMarker", "time": 0.5, "label": "after" } ] } ] })");
  ConsoleCapture console;
  director.Play();
  loop_.Step(0.5);
  EXPECT_TRUE(console.Contains("clip failed"));
  // The throwing track comes first in the sequence, so this marker shows that the evaluation went
  // on to the next track.
  EXPECT_THAT(log_, testing::Contains("marker after at 0.5"));
}

}  // namespace
}  // namespace platform::media
