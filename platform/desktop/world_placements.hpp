#pragma once

#include <vector>

#include "platform/core/math.hpp"

namespace platform {
class Transform;
}

namespace platform::desktop {

// Where a transform's local space lies in the world: its origin and the world images of its
// local unit axes (rotation and scale folded in).
struct WorldPlacement {
  Vector3 origin;
  Vector3 x{1, 0, 0};
  Vector3 y{0, 1, 0};
  Vector3 z{0, 0, 1};

  Vector3 Direction(Vector3 local) const { return x * local.x + y * local.y + z * local.z; }
  Vector3 Point(Vector3 local) const { return origin + Direction(local); }
};

// The world placements of transforms met while walking a hierarchy depth first: the placements
// of the last transform's ancestors are kept, so a sibling or a child costs one level instead of
// its whole depth. Valid for one frame's drawing (Reset before each), when nothing moves.
class WorldPlacements {
 public:
  void Reset() noexcept { chain_.clear(); }
  const WorldPlacement& Of(const Transform& transform);

 private:
  struct Link {
    const Transform* transform;
    WorldPlacement placement;
  };

  std::vector<Link> chain_;  // root first
  std::vector<const Transform*> path_;
};

}  // namespace platform::desktop
