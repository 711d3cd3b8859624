/*
 * Maps normalized time to an eased value. Evaluate clamps t, returns the end points of the
 * non-flash curves unchanged, then switches to a closed formula or to one of the helpers above it.
 * Optional parameters arrive as NaN when the caller wants the default, and the cases that use them
 * substitute it through Or. Nothing is stored between calls, so a result depends on the arguments
 * alone.
 */
#include "platform/core/ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::tween {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = kPi / 2;
constexpr double kTwoPi = 2 * kPi;

// NaN compares unequal even to itself, so the marker needs isnan; a passed 0 counts as a real
// value.
double Or(double value, double fallback) { return std::isnan(value) ? fallback : value; }

// Four parabolas of equal steepness that meet at height 1, because n equals d * d. For t = 0.5 the
// second applies: t becomes -0.04545, n * t * t is 0.015625, and the result is 0.765625.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// Phase shift of an elastic curve; amplitudes below 1 behave as 1.
double ElasticShift(double& amplitude, double period) {
  // Written back through the reference so that the caller scales its wave by 1 too. asin(1 /
  // amplitude) has no real value below 1, and period / 4 is what it gives at exactly 1.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / kTwoPi * std::asin(1 / amplitude);
}

double InElastic(double t, double a, double p) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const double s = ElasticShift(a, p);
  return -(a * std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * kTwoPi / p));
}

// With t = 0.3, a = 1 and p = 0.3 the shift is 0.075, the sine is -1 and the decay 2^-3, which
// gives 1 - 0.125 = 0.875.
double OutElastic(double t, double a, double p) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const double s = ElasticShift(a, p);
  return a * std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

double InOutElastic(double t, double a, double p) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const double s = ElasticShift(a, p);
  // Time now runs from -1 to 1. At 0 the wave is -1 / a, so both halves meet at 0.5 for any
  // amplitude from 1 up.
  t = 2 * t - 1;
  const double wave = std::sin((t - s) * kTwoPi / p);
  if (t < 0) return -0.5 * a * std::pow(2, 10 * t) * wave;
  return 0.5 * a * std::pow(2, -10 * t) * wave + 1;
}

double InOutQuad(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

double FlashCurve(Ease ease, double t, double count) {
  const int n = std::max(1, static_cast<int>(std::lround(Or(count, 1))));
  // The cap keeps t = 1 in the last flash with u = 1 instead of opening another one.
  const int k = std::min(n - 1, static_cast<int>(t * n));
  const double u = t * n - k;
  double s = u;
  if (ease == Ease::InFlash) s = u * u;
  if (ease == Ease::OutFlash) s = 1 - (1 - u) * (1 - u);
  if (ease == Ease::InOutFlash) s = InOutQuad(u);
  // Odd flashes run backwards. InFlash at t = 0.5 with count 3 has k = 1 and u = 0.5, so s = 0.25
  // and the result is 0.75.
  return k % 2 == 0 ? s : 1 - s;
}

}  // namespace

double Evaluate(Ease ease, double t, double overshootOrAmplitude, double period) {
  // The Circ formulas need this range, or their square roots would get negative arguments.
  t = std::clamp(t, 0.0, 1.0);
  // The formulas miss 0 and 1 by a rounding step for some curves (InSine, InBack, OutBack), and a
  // tween must stop exactly on its end value. The flash curves end by their own count.
  if ((t == 0 || t == 1) && ease < Ease::Flash) return t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5 * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return InOutQuad(t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic:
      return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3) / 2;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4);
    case Ease::InOutQuart:
      return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(2 - 2 * t, 4) / 2;
    case Ease::InExpo:
      return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : 1 - std::pow(2, 10 - 20 * t) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                     : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
    case Ease::InElastic:
      return InElastic(t, Or(overshootOrAmplitude, kDefaultElasticAmplitude),
                       Or(period, kDefaultElasticPeriod));
    case Ease::OutElastic:
      return OutElastic(t, Or(overshootOrAmplitude, kDefaultElasticAmplitude),
                        Or(period, kDefaultElasticPeriod));
    case Ease::InOutElastic:
      return InOutElastic(t, Or(overshootOrAmplitude, kDefaultElasticAmplitude),
                          Or(period, kDefaultInOutElasticPeriod));
    case Ease::InBack: {
      const double s = Or(overshootOrAmplitude, kDefaultOvershoot);
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBack: {
      const double s = Or(overshootOrAmplitude, kDefaultOvershoot);
      const double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      const double s = Or(overshootOrAmplitude, kDefaultOvershoot) * 1.525;
      double u = 2 * t;
      // At u = 1 this half gives 0.5 and so does the other, whatever s is, so the curve has no
      // jump in the middle.
      if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5 * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (OutBounce(2 * t - 1) + 1) / 2;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return FlashCurve(ease, t, overshootOrAmplitude);
  }
  // Reached only by a value that is no enumerator; it then acts as Linear.
  return t;
}

}  // namespace platform::tween
