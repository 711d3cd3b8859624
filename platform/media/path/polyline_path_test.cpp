/*
 * Checks distance queries against an L-shaped path whose lengths are whole numbers, both open and
 * closed. A table covers the end rules; a second test covers rotations, projection back onto the
 * path, and paths with one point or none.
 */
#include "platform/media/path/polyline_path.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/expect_near.hpp"

namespace platform::media {
namespace {

// An L: 4 along x, then 3 along z (length 7); closed, the way back is 5 more.
const std::vector<Vector3> kCorner = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}};

TEST(PolylinePath, PointsAtADistanceFollowTheEndRule) {
  const PolylinePath open(kCorner, false);
  const PolylinePath closed(kCorner, true);
  EXPECT_EQ(open.Length(), 7);
  EXPECT_EQ(closed.Length(), 12);

  // The paths are held by reference, so they have to outlive the table.
  struct Case {
    const PolylinePath& path;
    float distance;
    EndOfPathInstruction end;
    Vector3 expected;
  };
  using E = EndOfPathInstruction;
  // On the open path, a distance of 9 becomes 2 under Loop, 7 under Stop and 5 under Reverse. On
  // the closed one, 9.5 lies 2.5 into the last side of length 5, its middle.
  const Case cases[] = {
      {open, 2, E::Loop, {2, 0, 0}},       {open, 4, E::Stop, {4, 0, 0}},
      {open, 5.5f, E::Stop, {4, 0, 1.5f}}, {open, 9, E::Stop, {4, 0, 3}},
      {open, -1, E::Stop, {0, 0, 0}},      {open, 9, E::Loop, {2, 0, 0}},
      {open, -1, E::Loop, {4, 0, 2}},      {open, 9, E::Reverse, {4, 0, 1}},
      {open, 15, E::Reverse, {1, 0, 0}},   {closed, 9.5f, E::Loop, {2, 0, 1.5f}},
      {closed, 12, E::Loop, {0, 0, 0}},    {closed, 13, E::Stop, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance);
    ExpectNear(c.path.GetPointAtDistance(c.distance, c.end), c.expected);
  }
}

TEST(PolylinePath, RotationsLookAlongThePathAndClosestDistancesProjectOntoIt) {
  const PolylinePath path(kCorner, false);
  ExpectNear(path.GetDirectionAtDistance(1), {1, 0, 0});
  ExpectNear(path.GetRotationAtDistance(1) * Vector3::Forward(), {1, 0, 0});
  ExpectNear(path.GetRotationAtDistance(1) * Vector3::Up(), {0, 1, 0});
  ExpectNear(path.GetRotationAtDistance(5) * Vector3::Forward(), {0, 0, 1});
  // Straight up a vertical path the up vector cannot hold; the rotation still looks along it.
  const PolylinePath climb({{0, 0, 0}, {0, 2, 0}}, false);
  ExpectNear(climb.GetRotationAtDistance(1) * Vector3::Forward(), {0, 1, 0});

  EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongPath({2, 5, -1}), 2);
  // The corner is at squared distance 8, but the second side passes at 4, two units beyond its
  // start: 4 + 2 = 6.
  EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongPath({6, 0, 2}), 6);
  EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongPath({-3, 0, 0}), 0);

  // One point cannot be closed, so the length stays 0 despite the flag.
  const PolylinePath single({{1, 2, 3}}, true);
  EXPECT_EQ(single.Length(), 0);
  ExpectNear(single.GetPointAtDistance(5), {1, 2, 3});
  EXPECT_EQ(PolylinePath().GetClosestDistanceAlongPath({1, 1, 1}), 0);
}

}  // namespace
}  // namespace platform::media
