/*
 * Wraps a local path for use in the scene: points go through the full transform, directions and
 * rotations through its rotation alone, which keeps directions at unit length. World points are
 * taken into local space before they are projected.
 */
#include "platform/media/path/scene_path.hpp"

#include <stdexcept>

#include "platform/engine/transform.hpp"

namespace platform::media {

// The serialized fields are copied before the path is moved from, so a later Awake rebuilds the
// same path. Subscribers are told last and can already query the new one.
void ScenePath::SetPath(PolylinePath path) {
  points.assign(path.Points().begin(), path.Points().end());
  closed = path.IsClosed();
  up = path.Up();
  path_ = std::move(path);
  changed_.Publish(this);
}

void ScenePath::Awake() { path_ = PolylinePath(points, closed, up); }

Vector3 ScenePath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  return GetTransform().TransformPoint(path_.GetPointAtDistance(distance, end));
}

Vector3 ScenePath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  return GetTransform().Rotation() * path_.GetDirectionAtDistance(distance, end);
}

Quaternion ScenePath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  return GetTransform().Rotation() * path_.GetRotationAtDistance(distance, end);
}

float ScenePath::GetClosestDistanceAlongPath(Vector3 worldPoint) const {
  return path_.GetClosestDistanceAlongPath(GetTransform().InverseTransformPoint(worldPoint));
}

messaging::Subscription ScenePath::SubscribePathChanged(std::function<void()> handler) {
  if (!handler) throw std::invalid_argument("SubscribePathChanged: no handler");
  return changed_.Subscribe([handler = std::move(handler)](ScenePath* const&) { handler(); });
}

}  // namespace platform::media
