#pragma once

#include <functional>

#include "platform/engine/component.hpp"
#include "platform/media/path/polyline_path.hpp"
#include "platform/messaging/broker.hpp"

namespace platform::media {

// A path placed in the scene: its points are in the object's local space, and the queries answer
// in world space through the object's transform. Distances are measured along the local path, so
// the object is meant to be unscaled. Changing the path raises the path-changed event.
class ScenePath : public Component {
 public:
  const PolylinePath& LocalPath() const noexcept { return path_; }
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

 private:
  PolylinePath path_;
  messaging::Broker<ScenePath*> changed_;
};

}  // namespace platform::media
