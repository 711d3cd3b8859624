#pragma once

#include <span>

#include "platform/core/math.hpp"
#include "platform/media/physics/raycast_hit.hpp"

namespace platform::media::detail {

// A 2D ray cast against the segments joining `points` in order (and the last to the first when
// `closed`, in which case a ray starting inside hits at its origin). Fills the point, normal and
// distance of the nearest hit within `maxDistance`.
bool CastAgainstOutline(std::span<const Vector2> points, bool closed, Vector2 origin,
                        Vector2 direction, float maxDistance, RaycastHit2D& hit);

}  // namespace platform::media::detail
