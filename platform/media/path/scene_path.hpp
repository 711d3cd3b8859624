#pragma once

#include <functional>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/media/path/polyline_path.hpp"
#include "platform/messaging/broker.hpp"

namespace platform::media {

// A path placed in the scene: its points are in the object's local space, and the queries answer
// in world space through the object's transform. Distances are measured along the local path, so
// the object is meant to be unscaled. A file gives the points, whether the path is closed and its
// up direction; changing the path raises the path-changed event.
class ScenePath : public Component {
 public:
  const PolylinePath& LocalPath() const noexcept { return path_; }
  // Also the serialized points, closed flag and up direction.
  void SetPath(PolylinePath path);
  float Length() const noexcept { return path_.Length(); }

  Vector3 GetPointAtDistance(float distance,
                             EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vector3 GetDirectionAtDistance(float distance,
                                 EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Quaternion GetRotationAtDistance(float distance,
                                   EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  float GetClosestDistanceAlongPath(Vector3 worldPoint) const;

  messaging::Subscription SubscribePathChanged(std::function<void()> handler);

  void Awake() override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<ScenePath>);

  // Serialized.
  std::vector<Vector3> points;
  bool closed = false;
  Vector3 up = Vector3::Up();

  PolylinePath path_;
  messaging::Broker<ScenePath*> changed_;
};

REFLECT(ScenePath, points, closed, up);

}  // namespace platform::media
