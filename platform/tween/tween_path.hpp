#pragma once

#include <functional>
#include <random>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/tween/tween_core.hpp"

namespace platform::tween::detail {

// A vibration around the start value: the value runs through offsets from the start, one equal
// slice of the cycle each (decelerating into every offset), and ends back on the start. The start
// is read when the tween starts.
class PathTween final : public TweenCore {
 public:
  PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            std::vector<Vector3> offsets, double duration, std::int64_t createdFrame);

  // Offsets of a punch toward `punch`: out to the punch, then swings that shrink to nothing,
  // reaching back past the start by `elasticity` (0 to 1) of each swing. `vibrato` is the number
  // of swings per second (at least one out and one back).
  static std::vector<Vector3> PunchOffsets(Vector3 punch, double duration, int vibrato,
                                           float elasticity);
  // Offsets of a shake: `vibrato` moves per second, each in a random direction turned about half a
  // turn (give or take `randomness` degrees) from the last, scaled per axis by `strength`, and
  // fading out when asked.
  static std::vector<Vector3> ShakeOffsets(Vector3 strength, double duration, int vibrato,
                                           float randomness, bool fadeOut, std::mt19937& random);

  void ReleaseCallbacks() override;

 protected:
  void Startup() override { start_ = getter_(); }
  void Render(std::int64_t, double, std::int64_t cycle, double position) override;
  void Rewind() override { setter_(start_); }

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  std::vector<Vector3> offsets_;  // first and last are zero
  Vector3 start_;
};

}  // namespace platform::tween::detail
