/*
 * Plays a punch or a shake by running a value through a list of offsets around its start. The two
 * static builders produce such lists, and Render picks the two neighbouring offsets for the
 * current eased fraction and blends between them. A list of n + 1 offsets makes n equal slices, so
 * the builders and Render must agree on that layout.
 */
#include "platform/tween/tween_path.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::tween::detail {
namespace {

// Two segments at least, so there is one offset between the zero ends and the fades never divide
// by n - 1 = 0. A vibrato of 10 over 0.5 seconds gives 5.
int SegmentCount(double duration, int vibrato) {
  return std::max(2, static_cast<int>(std::max(0, vibrato) * duration));
}

}  // namespace

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> offsets, double duration, std::int64_t createdFrame)
    : TweenCore(duration, Ease::Linear, createdFrame),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      offsets_(std::move(offsets)) {}

std::vector<Vector3> PathTween::PunchOffsets(Vector3 punch, double duration, int vibrato,
                                             float elasticity) {
  const int n = SegmentCount(duration, vibrato);
  elasticity = Clamp01(elasticity);
  std::vector<Vector3> offsets(n + 1);
  for (int k = 1; k < n; ++k) {
    // For n = 5 the amplitudes are 1, 0.75, 0.5 and 0.25. Even steps swing back, so with
    // elasticity 0.5 the second offset is -0.375 of the punch.
    const float amplitude = static_cast<float>(n - k) / static_cast<float>(n - 1);
    offsets[k] = k % 2 != 0 ? punch * amplitude : punch * (-elasticity * amplitude);
  }
  return offsets;
}

std::vector<Vector3> PathTween::ShakeOffsets(Vector3 strength, double duration, int vibrato,
                                             float randomness, bool fadeOut, std::mt19937& random) {
  const int n = SegmentCount(duration, vibrato);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vector3> offsets(n + 1);
  float azimuth = unit(random) * 360.0f;
  for (int k = 1; k < n; ++k) {
    if (k > 1) azimuth += 180.0f + (unit(random) * 2 - 1) * randomness;
    // The tilt out of the XY plane is at most half of `randomness`: 90 allows 45 degrees either
    // way.
    const float elevation = (unit(random) * 2 - 1) * randomness * 0.5f * kDeg2Rad;
    const float a = azimuth * kDeg2Rad;
    const Vector3 direction{std::cos(elevation) * std::cos(a), std::cos(elevation) * std::sin(a),
                            std::sin(elevation)};
    const float amplitude = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n - 1) : 1;
    offsets[k] = Scale(direction, strength) * amplitude;
  }
  return offsets;
}

void PathTween::Render(std::int64_t, double, std::int64_t cycle, double position) {
  // Eases that overshoot would otherwise index outside the offsets.
  const double f = std::clamp(EasedAt(cycle, position), 0.0, 1.0);
  const int n = static_cast<int>(offsets_.size()) - 1;
  // At f = 1 the product is n, so the cap keeps the last slice and u becomes 1. With n = 4 and f =
  // 0.6, k is 2, u is 0.4 and the eased part is 0.64.
  const int k = std::min(n - 1, static_cast<int>(f * n));
  const double u = f * n - k;
  const double eased = 1 - (1 - u) * (1 - u);  // decelerates into each offset
  setter_(start_ + LerpUnclamped(offsets_[k], offsets_[k + 1], static_cast<float>(eased)));
}

void PathTween::ReleaseCallbacks() {
  getter_ = nullptr;
  setter_ = nullptr;
  TweenCore::ReleaseCallbacks();
}

}  // namespace platform::tween::detail
