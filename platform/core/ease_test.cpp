/*
 * Checks Evaluate from four sides: exact end points, values worked out by hand, the symmetry of In
 * and Out curves, and the counting of flashes. The end-point test walks kAll, so a new curve is
 * covered there only once it is added to that array. End points are compared exactly in that test,
 * while formula results elsewhere get a small tolerance.
 */
#include "platform/core/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace platform::tween {
namespace {

constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,       Ease::OutSine,   Ease::InOutSine,
                         Ease::InQuad,     Ease::OutQuad,      Ease::InOutQuad, Ease::InCubic,
                         Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
                         Ease::InOutQuart, Ease::InExpo,       Ease::OutExpo,   Ease::InOutExpo,
                         Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc, Ease::InElastic,
                         Ease::OutElastic, Ease::InOutElastic, Ease::InBack,    Ease::OutBack,
                         Ease::InOutBack,  Ease::InBounce,     Ease::OutBounce, Ease::InOutBounce,
                         Ease::Flash,      Ease::InFlash,      Ease::OutFlash,  Ease::InOutFlash};

TEST(Ease, EveryCurveRunsExactlyFromZeroToOne) {
  for (Ease e : kAll) {
    // Each of these gives the flash curves an odd count, since NaN and 0.5 both become 1, so they
    // too end on 1.
    for (double overshoot : {kEaseDefault, 0.5, 3.0}) {
      EXPECT_EQ(0, Evaluate(e, 0, overshoot)) << static_cast<int>(e);
      EXPECT_EQ(0, Evaluate(e, -1, overshoot)) << static_cast<int>(e);  // clamped
      EXPECT_EQ(1, Evaluate(e, 1, overshoot)) << static_cast<int>(e);
      EXPECT_EQ(1, Evaluate(e, 3, overshoot)) << static_cast<int>(e);
    }
  }
  EXPECT_EQ(0, Evaluate(Ease::Flash, 1, 2));  // an even count ends on the start value
}

// The expected numbers follow from the formulas: InOutCubic at 0.25 is 4 / 64 = 0.0625, InOutQuart
// is 8 / 256 = 0.03125, and InExpo at 0.5 is 2^-5 = 0.03125.
TEST(Ease, KnownValues) {
  const struct {
    Ease ease;
    double t, expected;
  } cases[] = {
      {Ease::InQuad, 0.5, 0.25},
      {Ease::OutQuad, 0.5, 0.75},
      {Ease::InOutCubic, 0.25, 0.0625},
      {Ease::InOutQuart, 0.25, 0.03125},
      {Ease::InSine, 0.5, 1 - std::sqrt(0.5)},
      {Ease::InExpo, 0.5, 0.03125},
      {Ease::OutCirc, 0.5, std::sqrt(0.75)},
      {Ease::OutBounce, 0.5, 0.765625},
      {Ease::InBack, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {Ease::OutElastic, 0.3, 0.875},
      {Ease::InOutBack, 0.5, 0.5},
      {Ease::InOutElastic, 0.5, 0.5},
      {Ease::InOutBounce, 0.5, 0.5},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.expected, Evaluate(c.ease, c.t), 1e-9) << static_cast<int>(c.ease);
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7), 1.0);  // overshoots
  // A larger overshoot dips deeper below the start: about -0.088 with 3.0 against -0.046 with the
  // default.
  EXPECT_LT(Evaluate(Ease::InBack, 0.2, 3.0), Evaluate(Ease::InBack, 0.2));
}

// Turning an In curve around in both time and value gives its Out curve, so In(t) and Out(1 - t)
// add up to 1.
TEST(Ease, InIsOutMirrored) {
  const std::pair<Ease, Ease> pairs[] = {
      {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
      {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
      {Ease::InExpo, Ease::OutExpo},       {Ease::InCirc, Ease::OutCirc},
      {Ease::InElastic, Ease::OutElastic}, {Ease::InBack, Ease::OutBack},
      {Ease::InBounce, Ease::OutBounce}};
  for (const auto& [in, out] : pairs) {
    for (double t = 0; t <= 1; t += 0.05) {
      EXPECT_NEAR(1, Evaluate(in, t) + Evaluate(out, 1 - t), 1e-9) << static_cast<int>(in);
    }
  }
}

TEST(Ease, FlashCountsFlashes) {
  // Three flashes: up, down, up; an even count ends back at the start.
  EXPECT_NEAR(1, Evaluate(Ease::Flash, 1.0 / 3, 3), 1e-9);
  // 0.5 * 3 = 1.5 is halfway through the second flash, which runs downwards.
  EXPECT_NEAR(0.5, Evaluate(Ease::Flash, 0.5, 3), 1e-9);
  // The same place with a squared shape: 1 - 0.5 * 0.5.
  EXPECT_NEAR(0.75, Evaluate(Ease::InFlash, 0.5, 3), 1e-9);
  EXPECT_NEAR(1, Evaluate(Ease::InFlash, 1, 3), 1e-9);
  // The second of two flashes is complete here and runs downwards, so it ends at 1 - 1 = 0.
  EXPECT_NEAR(0, Evaluate(Ease::InFlash, 1, 2), 1e-9);
  // One flash (the default) is the plain curve.
  EXPECT_NEAR(Evaluate(Ease::InQuad, 0.3), Evaluate(Ease::InFlash, 0.3), 1e-12);
  EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.3), Evaluate(Ease::OutFlash, 0.3), 1e-12);
}

}  // namespace
}  // namespace platform::tween
