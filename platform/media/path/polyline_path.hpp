#pragma once

#include <span>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/media/path/end_of_path_instruction.hpp"

namespace platform::media {

// A path through a list of points, straight between them, measured by length along it. A closed
// path runs from the last point back to the first. Rotations along the path look along it, with
// `up` as the up direction. Queries allocate nothing.
class PolylinePath {
 public:
  PolylinePath() = default;
  PolylinePath(std::vector<Vector3> points, bool closed, Vector3 up = Vector3::Up());

  std::span<const Vector3> Points() const noexcept { return points_; }
  bool IsClosed() const noexcept { return closed_; }
  Vector3 Up() const noexcept { return up_; }
  float Length() const noexcept { return lengths_.empty() ? 0 : lengths_.back(); }

  // The point at `distance` from the first point, under the end rule (the first point for a
  // path without length).
  Vector3 GetPointAtDistance(float distance,
                             EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // The unit direction of the path there (forward along it, whatever the end rule).
  Vector3 GetDirectionAtDistance(float distance,
                                 EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Quaternion GetRotationAtDistance(float distance,
                                   EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // The distance along the path of its point nearest to `point`.
  float GetClosestDistanceAlongPath(Vector3 point) const;

 private:
  struct Place {
    int segment;  // from points_[segment] to the next point (the first, closing the path)
    float along;  // 0 to 1 within it
  };

  float Wrap(float distance, EndOfPathInstruction end) const noexcept;
  Place PlaceAt(float distance, EndOfPathInstruction end) const noexcept;
  Vector3 SegmentEnd(int segment) const noexcept;
  int SegmentCount() const noexcept { return static_cast<int>(lengths_.size()) - 1; }

  std::vector<Vector3> points_;
  std::vector<float> lengths_;  // length along the path at each segment start, then the total
  bool closed_ = false;
  Vector3 up_ = Vector3::Up();
};

}  // namespace platform::media
