#pragma once

#include <limits>

namespace platform::tween {

// Easing curves: f(0) = 0 and f(1) = 1 (the flash curves with an even count end at 0), in
// between Back and Elastic overshoot and Bounce rebounds.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  // The value flashes between start and end: `overshootOrAmplitude` is the number of flashes
  // (default 1; an even number ends on the start value). Each flash follows a linear (Flash),
  // quadratic in (InFlash), quadratic out (OutFlash) or quadratic in-out (InOutFlash) shape.
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// Marks a curve parameter as "the curve's own default".
inline constexpr double kEaseDefault = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kDefaultOvershoot = 1.70158;     // Back
inline constexpr double kDefaultElasticAmplitude = 1.0;  // Elastic (values below 1 act as 1)
inline constexpr double kDefaultElasticPeriod = 0.3;     // Elastic, as a fraction of the time
inline constexpr double kDefaultInOutElasticPeriod = 0.45;

// The eased value at normalized time t (clamped to 0..1). `overshootOrAmplitude` is the Back
// overshoot, the Elastic amplitude or the flash count; `period` the Elastic period.
double Evaluate(Ease ease, double t, double overshootOrAmplitude = kEaseDefault,
                double period = kEaseDefault);

}  // namespace platform::tween
