/*
 * Checks the math types against hand-worked results that fix their conventions: axis directions,
 * the sign and order of rotations, and which helpers clamp. Rotations are mostly compared as
 * quaternions with Approximately, because different angle triples can describe the same turn.
 * Plain vectors are compared exactly where the arithmetic is exact, and through ExpectNear where a
 * sine, cosine or square root leaves rounding.
 */
#include "platform/core/math.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Quaternion, EulerRotatesZThenXThenY) {
  ExpectNear(Vector3::Up(), Quaternion::Euler(0, 0, 90) * Vector3::Right());
  // A positive x angle tips forward downwards, from (0, 0, 1) to (0, -1, 0).
  ExpectNear({0, -1, 0}, Quaternion::Euler(90, 0, 0) * Vector3::Forward());
  ExpectNear(Vector3::Right(), Quaternion::Euler(0, 90, 0) * Vector3::Forward());
  // The rightmost factor acts on a vector first, so this product turns by 10 about z, then 20
  // about x, then 30 about y. Swapping factors would give a different rotation.
  const Quaternion composed = Quaternion::AngleAxis(30, Vector3::Up()) *
                              Quaternion::AngleAxis(20, Vector3::Right()) *
                              Quaternion::AngleAxis(10, Vector3::Forward());
  EXPECT_TRUE(Approximately(composed, Quaternion::Euler(20, 30, 10)));
}

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
  const Vector3 cases[] = {{0, 0, 0},   {10, 20, 30}, {-30, 45, -60}, {80, 190, 350},
                           {0, 0, -90}, {300, 0, 0},  {45, -170, 10}, {0, 360, 720}};
  for (const Vector3& e : cases) {
    const Quaternion q = Quaternion::Euler(e);
    const Vector3 back = q.EulerAngles();
    for (float a : {back.x, back.y, back.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
    // The angles themselves need not match the input: -30 can only come back as 330 or as part of
    // another triple, so the rebuilt rotation is compared instead.
    EXPECT_TRUE(Approximately(q, Quaternion::Euler(back))) << e.x << " " << e.y << " " << e.z;
  }
  ExpectNear({0, 0, 270}, Quaternion::Euler(0, 0, -90).EulerAngles(), 1e-3f);
  // Straight up or down the z angle folds into y, and the rotation is kept.
  const Quaternion gimbal = Quaternion::Euler(90, 30, 40);
  EXPECT_TRUE(Approximately(gimbal, Quaternion::Euler(gimbal.EulerAngles())));
}

TEST(Quaternion, SlerpTakesTheShortWay) {
  const Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 0, 90);
  EXPECT_TRUE(Approximately(Quaternion::Euler(0, 0, 45), Slerp(a, b, 0.5f)));
  const Quaternion flipped{-b.x, -b.y, -b.z, -b.w};  // the same rotation written the long way
  // With the signs left as they are, the path would run to -270 degrees and its middle would be
  // -135. Slerp has to choose the sign that gives 45.
  EXPECT_TRUE(Approximately(Quaternion::Euler(0, 0, 45), Slerp(a, flipped, 0.5f)));
  EXPECT_TRUE(Approximately(b, Slerp(a, b, 2.0f)));  // clamped
  ExpectNear(Vector3::Right(), Quaternion::Euler(0, 0, 90).Inverse() * Vector3::Up());
}

TEST(Vector, Helpers) {
  // A length of 1e-6 counts as zero, so the result is the zero vector and not (1, 0, 0).
  EXPECT_EQ(Vector3::Zero(), Vector3(1e-6f, 0, 0).Normalized());
  ExpectNear({0.6f, 0.8f, 0}, Vector3(3, 4, 0).Normalized());
  EXPECT_FLOAT_EQ(5, Distance(Vector2(1, 1), Vector2(4, 5)));
  EXPECT_EQ(Vector3(0, 0, 1), Cross(Vector3::Right(), Vector3::Up()));
  EXPECT_FLOAT_EQ(11, Dot(Vector2(1, 2), Vector2(3, 4)));
  EXPECT_EQ(Vector2(1, 0), MoveTowards(Vector2(0, 0), Vector2(5, 0), 1));
  // Only 0.5 is left, less than the step of 1, so the move stops on the target instead of reaching
  // 5.5.
  EXPECT_EQ(Vector2(5, 0), MoveTowards(Vector2(4.5f, 0), Vector2(5, 0), 1));
  EXPECT_FLOAT_EQ(2, MoveTowards(3.0f, 0.0f, 1.0f));
  // The factor 1.5 is clamped to 1, which gives 2; unclamped it is 1 + 1.5 * 1 = 2.5.
  EXPECT_EQ(Vector3(2, 2, 2), Lerp(Vector3::One(), Vector3(2, 2, 2), 1.5f));
  EXPECT_EQ(Vector3(2.5f, 2.5f, 2.5f), LerpUnclamped(Vector3::One(), Vector3(2, 2, 2), 1.5f));
  EXPECT_EQ((Color{0.5f, 0.5f, 0.5f, 0.5f}), Lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 0.5f));
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
  // The far edges belong to the rectangle, so its corner (10, 5) is inside.
  EXPECT_TRUE(Rect(0, 0, 10, 5).Contains({10, 5}));
  EXPECT_FALSE(Rect(0, 0, 10, 5).Contains({10.1f, 5}));
  EXPECT_EQ(Vector2(5, 2.5f), Rect(0, 0, 10, 5).Center());
}

}  // namespace
}  // namespace platform
