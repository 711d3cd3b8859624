/*
 * Exercises single tweens through their public handles on a TestLoop: each test creates tweens,
 * advances the loop in known steps and checks the value written, the callback log and the handle's
 * state. Linear easing is set wherever an exact intermediate value is compared; other tests look
 * only at end values, bounds or event order. TweenManager::Of(loop) gives access to the state that
 * belongs to one loop, such as the active count, the default ease and the random seed. The last
 * two tests build their own loops, because they depend on when the manager is installed and when a
 * loop ends.
 */
#include "platform/tween/tween.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform::tween {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  // A float tween of x.
  Tween ToX(float end, double duration) {
    return To([this] { return x; }, [this](float v) { x = v; }, end, duration);
  }

  TestLoop loop;
  float x = 0;
};

TEST_F(TweenTest, MovesFromTheNextFrameReadsItsStartThenAndDiesAtTheEnd) {
  Tween t = ToX(10, 1.0).SetEase(Ease::Linear);
  x = 2;  // the start is read when the tween starts
  EXPECT_TRUE(t.IsPlaying());
  loop.Step(0.25);
  // The start read is 2, so a quarter of the way to 10 is 2 + 8 x 0.25 = 4.
  EXPECT_FLOAT_EQ(4, x);
  loop.RunFor(0.5, 0.25);
  EXPECT_FLOAT_EQ(8, x);
  loop.Step(0.5);  // past the end: exactly the end value
  EXPECT_FLOAT_EQ(10, x);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // A finished tween also leaves the manager, not only its handle.
  EXPECT_EQ(0, TweenManager::Of(loop).ActiveCount());
}

TEST_F(TweenTest, TweenMadeDuringAFrameWaitsForTheNext) {
  Tween t;
  const auto id = loop.AddSystem(FramePhase::EarlyUpdate, [&] {
    // The system runs in every frame, so the check on t keeps it from creating a second tween.
    if (!t) t = ToX(1, 0.5).SetEase(Ease::Linear);
  });
  loop.Step(0.25);
  // The tween was created early in this same frame, yet the frame's time must not count for it.
  EXPECT_FLOAT_EQ(0, x);
  loop.RemoveSystem(id);
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(0.5f, x);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSettable) {
  ToX(1, 1.0);
  loop.Step(0.5);
  // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(0.75f, x);
  TweenManager::Of(loop).SetDefaultEase(Ease::Linear);
  float y = 0;
  // This tween is made after the change and names no ease, so it picks up the new default.
  To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0);
  loop.Step(0.5);
  EXPECT_FLOAT_EQ(0.5f, y);
}

TEST_F(TweenTest, CallbacksInOrder) {
  std::string log;
  ToX(1, 0.5)
      .SetLoops(2)
      .OnStart([&] { log += "S"; })
      .OnUpdate([&] { log += "u"; })
      .OnStepComplete([&] { log += "|"; })
      .OnComplete([&] { log += "C"; })
      .OnKill([&] { log += "K"; });
  loop.RunFor(1.5, 0.25);
  // Each 0.5 s cycle takes two steps, hence two updates before each mark. The start is logged
  // once, completion comes before the kill, and the two steps left after 1.0 s add nothing.
  EXPECT_EQ("Suu|uu|CK", log);
}

TEST_F(TweenTest, LoopTypes) {
  // The middle fields are x after 1.25 s and 2.5 s. A quarter into the second cycle, Restart gives
  // 2.5, Yoyo runs back to 10 - 2.5 = 7.5, and Incremental adds the finished cycle for 10 + 2.5 =
  // 12.5.
  const struct {
    LoopType type;
    int loops;
    float at1_25, at2_5, end;
  } cases[] = {
      {LoopType::Restart, 3, 2.5f, 5, 10},
      {LoopType::Yoyo, 3, 7.5f, 5, 10},
      {LoopType::Yoyo, 2, 7.5f, 0, 0},  // an even count of yoyo cycles ends at the start
      {LoopType::Incremental, 3, 12.5f, 25, 30},
  };
  for (const auto& c : cases) {
    x = 0;
    int steps = 0;
    Tween t = ToX(10, 1.0).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
      ++steps;
    });
    loop.RunFor(1.25, 0.25);
    EXPECT_FLOAT_EQ(c.at1_25, x) << static_cast<int>(c.type);
    loop.RunFor(1.25, 0.25);
    // A two-loop tween has ended at 2 s, so only the longer ones are still in mid-cycle here.
    if (c.loops > 2) {
      EXPECT_FLOAT_EQ(c.at2_5, x) << static_cast<int>(c.type);
    }
    // This brings the total to 3.5 s, past the end of the longest case at 3 s.
    loop.RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(c.end, x) << static_cast<int>(c.type);
    EXPECT_EQ(c.loops, steps);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  bool completed = false;
  Tween t = ToX(1, 0.5).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  loop.RunFor(10.0);
  t.Complete();  // does nothing to an endless tween
  EXPECT_TRUE(t.IsPlaying());
  // Ten seconds of 0.5 s cycles make 20 loops.
  EXPECT_EQ(20, t.CompletedLoops());
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  // Killing without asking for completion ends the tween but must not report it as completed.
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DelayThenRelativeEndFromTheValueAtTheStart) {
  x = 1;
  bool started = false;
  ToX(10, 1.0).SetEase(Ease::Linear).SetDelay(0.5).SetRelative().OnStart([&] { started = true; });
  loop.Step(0.25);
  x = 3;  // still in the delay: the start will be 3
  loop.Step(0.25);
  // Exactly 0.5 s has passed: the delay is over and the tween has started, but no time has been
  // played, so x is still 3.
  EXPECT_TRUE(started);
  EXPECT_FLOAT_EQ(3, x);
  loop.Step(0.75);  // the rest of a frame after the delay counts
  // Three quarters of the relative change of 10 is added to the start of 3. An end treated as
  // absolute would give 8.25.
  EXPECT_FLOAT_EQ(10.5f, x);
  loop.RunFor(1.0);
  EXPECT_FLOAT_EQ(13, x);
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTimeIsFrozen) {
  float y = 0;
  ToX(1, 1.0).SetEase(Ease::Linear);
  To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0).SetEase(Ease::Linear).SetUpdate(true);
  loop.SetTimeScale(0);
  loop.Step(0.5);
  EXPECT_FLOAT_EQ(0, x);
  EXPECT_FLOAT_EQ(0.5f, y);
  loop.SetTimeScale(2);
  // At time scale 2 this step is worth 0.5 s to the scaled tween and 0.25 s to the unscaled one.
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(0.5f, x);
  EXPECT_FLOAT_EQ(0.75f, y);
}

TEST_F(TweenTest, PausePlayRestartCompleteKill) {
  std::string log;
  Tween t = ToX(10, 1.0).SetEase(Ease::Linear).OnComplete([&] { log += "C"; }).OnKill([&] {
    log += "K";
  });
  loop.Step(0.5);
  t.Pause();
  loop.Step(0.5);
  EXPECT_FLOAT_EQ(5, x);
  // A paused tween is still alive, which is why IsActive and IsPlaying differ here.
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(7.5f, x);
  t.Restart();
  // Restart writes the start value at once, without waiting for a step.
  EXPECT_FLOAT_EQ(0, x);
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(2.5f, x);
  t.Complete();
  EXPECT_FLOAT_EQ(10, x);
  // Complete runs both callbacks immediately, completion first.
  EXPECT_EQ("CK", log);
  EXPECT_FALSE(t.IsActive());
  t.Restart();  // dead: nothing
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(10, x);

  log.clear();
  Tween k = ToX(0, 1.0).OnComplete([&] { log += "C"; }).OnKill([&] { log += "K"; });
  loop.Step(0.25);
  // This tween uses the default ease, so its position is remembered rather than worked out by
  // hand.
  const float where = x;
  k.Kill();
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(where, x);
  EXPECT_EQ("K", log);
  Tween c = ToX(-5, 1.0).OnComplete([&] { log += "C"; });
  // The tween has not had a single step yet, but completing it through Kill must still write its
  // end value.
  c.Kill(true);
  EXPECT_FLOAT_EQ(-5, x);
  // "K" comes from k, which was killed without completing; "C" comes from c, which has no kill
  // callback to log.
  EXPECT_EQ("KC", log);
}

TEST_F(TweenTest, KillByTargetAndLifetime) {
  auto view = std::make_shared<int>(0);
  int writes = 0;
  const int other = 0;
  // The second argument binds the tween to the lifetime of view without keeping it alive:
  // resetting the only shared_ptr below has to end the tween.
  Tween bound = ToX(1, 1.0).SetTarget(view.get(), view);
  Tween a = To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0).SetTarget(&other);
  Tween b = To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0).SetTarget(&other);
  EXPECT_TRUE(IsTweening(view.get()));
  EXPECT_TRUE(IsTweening(&other));
  loop.Step(0.1);
  // Kill returns how many tweens it ended, so a second call for the same target gives 0.
  EXPECT_EQ(2, Kill(&other));
  EXPECT_FALSE(IsTweening(&other));
  EXPECT_EQ(0, Kill(&other));
  loop.Step(0.1);
  // Each of the two tweens wrote once in the first step and not after the kill.
  EXPECT_EQ(2, writes);

  // Once its object is gone the tween dies before writing again.
  x = 42;
  view.reset();
  loop.Step(0.1);
  EXPECT_FLOAT_EQ(42, x);
  EXPECT_FALSE(bound.IsActive());

  // The temporary shared_ptr dies at the end of this statement, so the weak_ptr has already
  // expired when it is used. The tween must end for that reason even though its target, other,
  // still exists.
  std::weak_ptr<int> expired = std::make_shared<int>(1);
  Tween late = ToX(0, 1.0).SetTarget(&other, expired);
  loop.Step(0.1);
  EXPECT_FALSE(late.IsActive());
}

TEST_F(TweenTest, ATweenBoundToAnEngineObjectNeverTouchesItOnceItIsDestroyed) {
  Engine engine(loop);
  GameObject& ball = engine.CreateGameObject("Ball");
  Transform* transform = &ball.GetTransform();  // raw on purpose: the binding guards it
  std::vector<std::string> log;
  Tween move =
      To([transform] { return transform->LocalPosition(); },
         [transform](Vector3 p) { transform->SetLocalPosition(p); }, Vector3(10, 0, 0), 1.0)
          .SetEase(Ease::Linear)
          .SetTarget(*transform)
          .OnKill([&] { log.push_back("move killed"); });
  Tween fade = ToX(1, 1.0).SetTarget(ball).OnKill([&] { log.push_back("fade killed"); });
  loop.Step(0.25);
  EXPECT_TRUE(IsTweening(*transform));
  EXPECT_TRUE(IsTweening(ball));
  EXPECT_FLOAT_EQ(2.5f, transform->LocalPosition().x);

  Destroy(&ball);   // torn down at the end of the next frame, after that frame's tween update
  loop.Step(0.25);  // the object still lives through this update
  // Taken after the last update in which the object lived, so the next step must leave x
  // unchanged.
  const float xBefore = x;
  loop.Step(0.25);  // gone: a write here would reach freed memory
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FLOAT_EQ(xBefore, x);
  // The kill callbacks also run when the bound object disappears, here in the order the tweens
  // were created.
  EXPECT_EQ(log, (std::vector<std::string>{"move killed", "fade killed"}));
  EXPECT_EQ(0, TweenManager::Of(loop).ActiveCount());
}

TEST_F(TweenTest, KillFindsTheTweensOfAnEngineObjectByTheObject) {
  Engine engine(loop);
  GameObject& ball = engine.CreateGameObject("Ball");
  Tween a = ToX(1, 1.0).SetTarget(ball.GetTransform());
  Tween b = ToX(1, 1.0).SetTarget(ball);
  // The transform and its game object are separate targets: killing by one leaves the tween bound
  // to the other running.
  EXPECT_EQ(1, Kill(ball.GetTransform()));
  EXPECT_FALSE(a.IsActive());
  EXPECT_TRUE(b.IsActive());
}

TEST_F(TweenTest, WholeNumbersVectorsAndColours) {
  std::vector<int> ints;
  Virtual(0, 4, 1.0, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
  Vector3 position{1, 1, 1};
  To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(3, 1, -1), 1.0)
      .SetEase(Ease::Linear);
  Color colour = Color{1, 1, 1, 1};
  To([&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 0, 0}, 1.0)
      .SetEase(Ease::Linear);
  // An eighth of a second is exact in binary, so the raw values 0.5, 1.5, 2.5 and 3.5 fall
  // precisely on halves. They round to 0, 2, 2 and 4, which no other rounding of halves would
  // give.
  loop.RunFor(1.0, 0.125);
  // Halves round to even.
  EXPECT_EQ((std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4}), ints);
  EXPECT_EQ(Vector3(3, 1, -1), position);
  EXPECT_EQ((Color{0, 0, 0, 0}), colour);
}

TEST_F(TweenTest, RotationModes) {
  Quaternion r = Quaternion::Euler(0, 0, 350);
  auto get = [&] { return r; };
  auto set = [&](Quaternion q) { r = q; };
  Rotate(get, set, {0, 0, 10}, 1.0).SetEase(Ease::Linear);  // the short way, through 0
  loop.Step(0.5);
  // From 350 to 10 degrees the short way is 20 degrees, so the middle is 0. The long way would
  // pass through 180.
  EXPECT_TRUE(Approximately(Quaternion::Identity(), r));
  loop.Step(0.5);
  EXPECT_TRUE(Approximately(Quaternion::Euler(0, 0, 10), r));

  r = Quaternion::Identity();
  std::vector<float> z;
  // As a quaternion, -360 degrees is the same orientation as the start, so this mode has to follow
  // the angle itself to make a full turn.
  Rotate(get, set, {0, 0, -360}, 1.0, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { z.push_back(r.EulerAngles().z); });
  loop.RunFor(1.0, 0.25);
  // The angles -90, -180 and -270 read back as 270, 180 and 90. The fourth sample is only counted,
  // because a full turn can read as 0 or as nearly 360.
  ASSERT_EQ(4u, z.size());
  EXPECT_NEAR(270, z[0], 1e-2);
  EXPECT_NEAR(180, z[1], 1e-2);
  EXPECT_NEAR(90, z[2], 1e-2);

  const Quaternion start = Quaternion::Euler(0, 90, 0);
  Quaternion local = start, world = start;
  Rotate([&] { return local; }, [&](Quaternion q) { local = q; }, {0, 0, 90}, 0.5,
         RotateMode::LocalAxisAdd);
  Rotate([&] { return world; }, [&](Quaternion q) { world = q; }, {0, 0, 90}, 0.5,
         RotateMode::WorldAxisAdd);
  loop.RunFor(0.5);
  // A turn about local axes multiplies on the right, one about world axes on the left. The start
  // is turned 90 degrees about y so that the two orders give different results.
  EXPECT_TRUE(Approximately(start * Quaternion::Euler(0, 0, 90), local));
  EXPECT_TRUE(Approximately(Quaternion::Euler(0, 0, 90) * start, world));
}

TEST_F(TweenTest, PunchVibratesAroundTheStartAndReturns) {
  Vector3 scale = Vector3::One();
  std::vector<float> seen;
  Punch([&] { return scale; }, [&](Vector3 v) { scale = v; }, {0.5f, 0.5f, 0.5f}, 1.0, 10, 1)
      .OnUpdate([&] { seen.push_back(scale.x); });
  // Steps of 0.02 s give 50 samples, fine enough to catch the peak of 1 + 0.5 within the
  // tolerance.
  loop.RunFor(1.0, 0.02);
  EXPECT_EQ(Vector3::One(), scale);
  EXPECT_NEAR(1.5f, *std::max_element(seen.begin(), seen.end()), 0.01f);
  EXPECT_LT(*std::min_element(seen.begin(), seen.end()), 0.6f);  // elastic: back past the start

  // No vibrato and no elasticity: out to the punch and straight back, never below the start.
  seen.clear();
  Punch([&] { return scale; }, [&](Vector3 v) { scale = v; }, {1, 1, 1}, 0.75, 0, 0).OnUpdate([&] {
    seen.push_back(scale.x);
  });
  loop.RunFor(0.75, 0.05);
  EXPECT_EQ(Vector3::One(), scale);
  EXPECT_GE(*std::min_element(seen.begin(), seen.end()), 1.0f);
  EXPECT_NEAR(2.0f, *std::max_element(seen.begin(), seen.end()), 0.01f);
}

TEST_F(TweenTest, ShakeIsSeededBoundedAndReturns) {
  // Seeds the manager, plays one whole shake and returns the positions it passed through. The loop
  // runs to the shake's end before returning, because its lambdas refer to the locals p and path.
  auto run = [&](std::uint32_t seed) {
    TweenManager::Of(loop).SeedRandom(seed);
    Vector3 p{5, 5, 0};
    std::vector<Vector3> path;
    Shake([&] { return p; }, [&](Vector3 v) { p = v; }, 0.5, {2, 1, 0}).OnUpdate([&] {
      path.push_back(p);
    });
    loop.RunFor(0.5, 0.05);
    EXPECT_EQ(Vector3(5, 5, 0), p);
    for (const Vector3& v : path) {
      // Each axis stays within its own strength of 2, 1 or 0 around the start; the small extra
      // allows for float rounding.
      EXPECT_LE(std::abs(v.x - 5), 2.0f + 1e-4f);
      EXPECT_LE(std::abs(v.y - 5), 1.0f + 1e-4f);
      EXPECT_EQ(0, v.z);
    }
    return path;
  };
  const auto a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
  // An early sample is compared because all shakes end on the same start position, whatever the
  // seed.
  EXPECT_FALSE(a[2] == c[2]);
}

TEST_F(TweenTest, AwaitingATween) {
  std::string log;
  // The coroutine reaches its captures through this lambda object, so body has to live until the
  // task is finished.
  auto body = [&]() -> Task<> {
    co_await ToX(1, 0.5).WaitForCompletion();
    log += "done ";
    Tween t = ToX(0, 5.0);
    // The kill is posted so that it arrives once the coroutine is already waiting. With a duration
    // of 5 s, the tween cannot end by itself within this test.
    loop.Post([t]() mutable { t.Kill(); });
    co_await t.WaitForCompletion();
    log += "killed";
  };
  Task<> task = body();
  loop.RunFor(0.5);
  EXPECT_EQ("done ", log);
  loop.Step(0.1);
  EXPECT_EQ("done killed", log);
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndFailingSetterStopsOnlyItsTween) {
  ConsoleCapture console;
  int updates = 0;
  Tween noisy = ToX(1, 1.0).OnUpdate([&] {
    ++updates;
    throw std::runtime_error("update failed");
  });
  Tween broken =
      To([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0);
  loop.Step(0.1);
  loop.Step(0.1);
  // The callback throws on every call and is still called in the next step, so its failure does
  // not stop the tween.
  EXPECT_EQ(2, updates);
  EXPECT_TRUE(noisy.IsPlaying());
  // A tween whose setter throws cannot do its work and is ended, while the other one carries on.
  EXPECT_FALSE(broken.IsActive());
  EXPECT_TRUE(console.Contains("update failed"));
  EXPECT_TRUE(console.Contains("gone"));
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  float y = 0;
  Tween follow;
  Tween first = ToX(1, 0.5).OnComplete([&] {
    follow = To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.5).SetEase(Ease::Linear);
    KillAll();  // the new one is killed too; the finishing one is already done
  });
  loop.RunFor(0.5);
  EXPECT_FALSE(follow.IsActive());
  // Each update adds another tween to the manager while it is updating. Here &y serves only as a
  // key to find them by; they write x.
  Tween again = ToX(0, 0.5).OnUpdate([&] { ToX(5, 1.0).SetTarget(&y); });
  loop.RunFor(0.25);
  EXPECT_TRUE(IsTweening(&y));
  EXPECT_TRUE(again.IsPlaying());
}

TEST(TweenManager, FirstTweenMayComeFromAnUpdateSystem) {
  TestLoop loop;
  float a = 0;
  Tween t;
  // Systems on either side, so the update list is full when the manager installs its own.
  for (int i = 0; i < 3; ++i) loop.AddSystem(FramePhase::Update, [] {});
  loop.AddSystem(FramePhase::Update, [&t, &a] {
    if (!t) t = To([&a] { return a; }, [&a](float v) { a = v; }, 1.0f, 0.5).SetEase(Ease::Linear);
  });
  loop.Step(0.25);
  loop.Step(0.25);
  // The first step only creates the tween, so after two steps it has played 0.25 s of its 0.5 s.
  EXPECT_FLOAT_EQ(0.5f, a);
  loop.Step(0.25);
  EXPECT_FLOAT_EQ(1, a);
}

TEST(TweenManager, EachLoopHasItsOwn) {
  float a = 0;
  Tween t;
  {
    TestLoop first;
    t = To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0).SetEase(Ease::Linear);
    first.Step(0.5);
  }
  // The first loop is gone by now, and its end leaves the value where the last step put it.
  EXPECT_FLOAT_EQ(0.5f, a);
  TestLoop second;
  EXPECT_EQ(0, TweenManager::Of(second).ActiveCount());
  second.Step(0.5);
  EXPECT_FLOAT_EQ(0.5f, a);
  t.Kill();  // a handle outliving its loop is harmless
}

}  // namespace
}  // namespace platform::tween
