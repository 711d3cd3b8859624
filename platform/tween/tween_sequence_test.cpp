/*
 * Plays whole sequences on a TestLoop, stepping time by hand and comparing the driven floats, the
 * callback logs and the handles after each step. The tweens ease linearly, so each expected value
 * is a plain proportion of the time played. Callbacks append to a string, which makes their order
 * part of what is checked. The cases run from simple chaining through loops, kills and oversized
 * frames to sequences that are extended or nested.
 */
#include "platform/tween/tween_sequence.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/tween/tween.hpp"

namespace platform::tween {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  // The lambdas hold value by reference, so the float has to outlive the tween.
  Tween Linear(float& value, float end, double duration) {
    return To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  TestLoop loop;
  float x = 0, y = 0;
};

TEST_F(SequenceTest, AppendedTweensTakeTheirStartWhenReached) {
  // A press bounce: 1.08, then 0.92, then 1, each 0.1 s.
  x = 1;
  bool done = false;
  Sequence s = Sequence::Create()
                   .Append(Linear(x, 1.08f, 0.1))
                   .Append(Linear(x, 0.92f, 0.1))
                   .Append(Linear(x, 1.0f, 0.1))
                   .SetUpdate(true)
                   .OnComplete([&] { done = true; });
  EXPECT_DOUBLE_EQ(0.3, s.Duration());
  // Scaled time stands still from here on, so the movement below comes from the unscaled time
  // chosen with SetUpdate(true).
  loop.SetTimeScale(0);
  loop.Step(0.05);
  EXPECT_FLOAT_EQ(1.04f, x);
  loop.Step(0.1);
  EXPECT_FLOAT_EQ(1.0f, x);  // half way from 1.08 to 0.92: no jump back to 1
  EXPECT_TRUE(s.IsPlaying());
  loop.Step(0.1);
  // At 0.25 s the third tween is half way from 0.92 to 1.
  EXPECT_FLOAT_EQ(0.96f, x);
  loop.Step(0.05);
  EXPECT_FLOAT_EQ(1.0f, x);
  EXPECT_TRUE(done);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinInsertIntervalsAndCallbacks) {
  std::string log;
  auto mark = [&](const char* what) { return [&log, what] { log += what; }; };
  Sequence s = Sequence::Create();
  s.Append(Linear(x, 1, 1.0))
      .Join(Linear(y, 2, 0.5))
      .AppendCallback(mark("a"))
      .AppendInterval(1.0)
      .AppendCallback(mark("b"))
      .Insert(0.25, Linear(y, 4, 0.5).SetDelay(0.25))  // really at 0.5: starts from where y is
      .InsertCallback(0.5, mark("m"))
      .PrependInterval(0.5)
      .OnComplete(mark("C"));
  // Before the prepend, x ends at 1.0 and the interval takes the end to 2.0, where "b" sits.
  // Prepending 0.5 shifts every item: x runs from 0.5 to 1.5, "m" moves to 1.0, "a" to 1.5 and "b"
  // to 2.5.
  EXPECT_DOUBLE_EQ(2.5, s.Duration());
  loop.Step(0.5);
  EXPECT_FLOAT_EQ(0, x);
  EXPECT_EQ("", log);
  loop.Step(0.5);  // timeline 1.0: x half way, y done with the first, the late tween just started
  EXPECT_FLOAT_EQ(0.5f, x);
  EXPECT_FLOAT_EQ(2, y);
  EXPECT_EQ("m", log);
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(3, y);  // the late tween, from 2 to 4
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(1, x);
  EXPECT_EQ("ma", log);
  // This step ends exactly on the last callback, which still has to run before the completion
  // callback.
  loop.Step(1.0);
  EXPECT_EQ("mabC", log);
  EXPECT_FLOAT_EQ(4, y);
}

TEST_F(SequenceTest, EndlessYoyoPlaysItsTimelineBackAndForth) {
  // A pulse: up to 1.2 then down to 0.92, 0.5 s each, back and forth forever.
  x = 1;
  Sequence s = Sequence::Create()
                   .Append(Linear(x, 1.2f, 0.5))
                   .Append(Linear(x, 0.92f, 0.5))
                   .SetLoops(-1, LoopType::Yoyo);
  // Sampled at 0.25 s and every 0.5 s after: forwards, backwards, forwards.
  const float expected[] = {1.1f, 1.06f, 1.06f, 1.1f, 1.1f, 1.06f};
  // At 0.25 s x is half way from 1 to 1.2, at 0.75 s half way from 1.2 to 0.92. The second cycle
  // mirrors this: 1.25 s maps to timeline 0.75 and 1.75 s to 0.25, giving 1.06 and then 1.1.
  loop.Step(0.25);
  for (float e : expected) {
    EXPECT_NEAR(e, x, 1e-5f);
    loop.Step(0.5);
  }
  EXPECT_TRUE(s.IsPlaying());
  // One step of 0.25 s and six of 0.5 s make 3.25 s, which is three full cycles of 1 s.
  EXPECT_EQ(3, s.CompletedLoops());
}

TEST_F(SequenceTest, RestartLoopsRewindEveryTween) {
  int steps = 0;
  Sequence s = Sequence::Create()
                   .Append(Linear(x, 1, 1.0))
                   .Append(Linear(y, 1, 1.0))
                   .SetLoops(2)
                   .OnStepComplete([&] { ++steps; });
  loop.RunFor(2.5, 0.5);
  // At 2.5 s the second 2 s cycle is 0.5 s in, so x is half way again.
  EXPECT_FLOAT_EQ(0.5f, x);
  EXPECT_FLOAT_EQ(0, y);  // rewound for the second cycle
  loop.RunFor(2.0, 0.5);
  EXPECT_FLOAT_EQ(1, x);
  EXPECT_FLOAT_EQ(1, y);
  // The last cycle counts as a step too, so two loops give two calls.
  EXPECT_EQ(2, steps);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AFrameLongerThanTheWholeSequencePlaysEverythingInOrder) {
  std::string log;
  // GCC 12 falsely sees overlapping copies in a one-character literal + std::string (its bug
  // 105329); a pragma cannot stand inside the expression.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
  Sequence::Create()
      .Append(Linear(x, 1, 0.1).OnComplete([&] { log += "x"; }))
      .AppendCallback([&] { log += "1"; })
      .Append(Linear(x, 5, 0.1).OnStart([&] {
        log += '(';
        log += std::to_string(x).substr(0, 3);
      }))
      .AppendCallback([&] { log += "2"; })
      .OnComplete([&] { log += "C"; });
#pragma GCC diagnostic pop
  loop.Step(10.0);
  // The first tween must finish before "1" is logged, and the second must start from its end
  // value: to_string(1) cut to three characters is "1.0". The "2" after it is the second callback,
  // and "C" closes the log.
  EXPECT_EQ("x1(1.02C", log);
  EXPECT_FLOAT_EQ(5, x);
}

TEST_F(SequenceTest, KilledWithItsTweensAndByTarget) {
  std::string log;
  const int owner = 0;
  Sequence s = Sequence::Create()
                   .Append(Linear(x, 1, 1.0).OnKill([&] { log += "child "; }))
                   .SetTarget(&owner)
                   .OnKill([&] { log += "sequence"; });
  loop.Step(0.5);
  EXPECT_TRUE(IsTweening(&owner));
  EXPECT_EQ(1, TweenManager::Of(loop).ActiveCount());  // the nested tween is the sequence's
  // The count covers the sequence alone; its nested tween is killed along with it but not counted.
  EXPECT_EQ(1, Kill(&owner));
  loop.Step(0.5);
  EXPECT_FLOAT_EQ(0.5f, x);
  // The nested tween's kill callback runs before the sequence's own.
  EXPECT_EQ("child sequence", log);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OnlyFreshTweensJoin) {
  ConsoleCapture console;
  Tween running = Linear(y, 1, 1.0);
  // One step is enough to start the tween, and a started tween is refused by the sequence.
  loop.Step(0.1);
  Sequence s = Sequence::Create().Append(running);
  EXPECT_TRUE(console.Contains("not added"));
  EXPECT_TRUE(running.IsPlaying());  // still on its own
  EXPECT_DOUBLE_EQ(0, s.Duration());
}

TEST_F(SequenceTest, ACallbackMayExtendItsRunningSequence) {
  Sequence s = Sequence::Create();
  // The callback runs while the items are being driven, so the new tween waits in the pending list
  // until that drive ends. It is appended at the duration of 1.0 and so plays from 1.0 to 1.5.
  s.Append(Linear(x, 1, 1.0)).InsertCallback(0.25, [&] { s.Append(Linear(y, 1, 0.5)); });
  loop.RunFor(1.25, 0.25);
  EXPECT_FLOAT_EQ(1, x);
  EXPECT_FLOAT_EQ(0.5f, y);
  loop.RunFor(0.25, 0.25);
  EXPECT_FLOAT_EQ(1, y);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesPlayInTurn) {
  Sequence inner = Sequence::Create().Append(Linear(x, 1, 0.5)).Append(Linear(x, 2, 0.5));
  Sequence outer = Sequence::Create().AppendInterval(0.25).Append(inner).Append(Linear(y, 1, 0.5));
  // The interval of 0.25, the inner sequence of 1.0 and the last tween of 0.5 add up to 1.75.
  EXPECT_DOUBLE_EQ(1.75, outer.Duration());
  loop.RunFor(1.0, 0.25);
  // After 1.0 s the inner sequence is at 0.75, half way through its second tween from 1 to 2.
  EXPECT_FLOAT_EQ(1.5f, x);
  EXPECT_FLOAT_EQ(0, y);
  loop.RunFor(0.5, 0.25);
  EXPECT_FLOAT_EQ(2, x);
  EXPECT_FLOAT_EQ(0.5f, y);
  EXPECT_TRUE(outer.IsPlaying());
  loop.Step(0.25);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

}  // namespace
}  // namespace platform::tween
