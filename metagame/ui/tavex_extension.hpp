#pragma once

#include "platform/core/math.hpp"
#include "platform/core/random.hpp"
#include "platform/media/physics/bounds.hpp"

namespace metagame {

class TavexExtension {
 public:
  TavexExtension() = delete;

  // A point whose every coordinate is uniform between the centre minus and plus the extent.
  static platform::Vector3 RandomPointInBounds(const platform::media::Bounds& bounds,
                                               platform::IRandom& random) {
    const platform::Vector3 min = bounds.Min();
    const platform::Vector3 max = bounds.Max();
    return {random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
  }
};

}  // namespace metagame
