/*
 * Builds a transform's world origin and axes by composing local placements from the root down. Of
 * compares the new path with the chain left by its previous call, keeps the shared prefix and
 * computes the rest. Kept links aren't read again.
 */
#include "platform/desktop/world_placements.hpp"

#include "platform/engine/transform.hpp"

namespace platform::desktop {

const WorldPlacement& WorldPlacements::Of(const Transform& transform) {
  path_.clear();
  for (const Transform* t = &transform; t; t = t->Parent()) path_.push_back(t);
  // The ancestors still on the chain, from the root down.
  std::size_t kept = 0;
  // path_ runs leaf first and chain_ root first, hence the mirrored index. After A/B/C, a call for
  // A/B/D has the path {D, B, A} and stops with kept at 2.
  while (kept < chain_.size() && kept < path_.size() &&
         chain_[kept].transform == path_[path_.size() - 1 - kept]) {
    ++kept;
  }
  // kept never exceeds the size, so this just drops links and the filler value goes unused.
  chain_.resize(kept, Link{nullptr, {}});
  for (std::size_t i = kept; i < path_.size(); ++i) {
    const Transform& t = *path_[path_.size() - 1 - i];
    const Vector3 scale = t.LocalScale();
    const Quaternion rotation = t.LocalRotation();
    const Vector3 position = t.LocalPosition();
    WorldPlacement local{position, rotation * Vector3(scale.x, 0, 0),
                         rotation * Vector3(0, scale.y, 0), rotation * Vector3(0, 0, scale.z)};
    if (!chain_.empty()) {
      const WorldPlacement& parent = chain_.back().placement;
      // The origin takes the parent's translation through Point; the axes are directions and must
      // not.
      local = {parent.Point(local.origin), parent.Direction(local.x), parent.Direction(local.y),
               parent.Direction(local.z)};
    }
    chain_.push_back({&t, local});
  }
  // The reference points into chain_, so use it before the next Of or Reset.
  return chain_.back().placement;
}

}  // namespace platform::desktop
