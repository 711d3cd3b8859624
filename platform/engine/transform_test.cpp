/*
 * Checks that world placement follows from the parent chain, and that changing parents keeps
 * either the world or the local placement. Both tests use one parent at x 10, turned 90 degrees
 * about z and scaled by 2, so an error in position, rotation or scale shows up in the numbers.
 */
#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform {
namespace {

// Copies the value first, so the expression runs once although three components are compared.
#define EXPECT_VEC3(actual, ex, ey, ez)      \
  do {                                       \
    const Vector3 v_ = (actual);             \
    EXPECT_NEAR(v_.x, ex, 1e-4f) << #actual; \
    EXPECT_NEAR(v_.y, ey, 1e-4f) << #actual; \
    EXPECT_NEAR(v_.z, ez, 1e-4f) << #actual; \
  } while (0)

struct TransformTest : ::testing::Test {
  TransformTest() {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 2});
  }
  // The order of these members matters: the engine is built on the loop, and the parent is created
  // by the engine.
  TestLoop loop;
  Engine engine{loop};
  Transform& parent = engine.CreateGameObject("Parent").GetTransform();
};

TEST_F(TransformTest, WorldValuesComposeTheParentChain) {
  Transform& child = engine.CreateGameObject("Child", &parent).GetTransform();
  child.SetLocalPosition({1, 0, 0});
  child.SetLocalEulerAngles({0, 0, 45});
  // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by 10 in x.
  EXPECT_VEC3(child.Position(), 10, 2, 0);
  EXPECT_VEC3(child.EulerAngles(), 0, 0, 135);
  EXPECT_VEC3(child.LossyScale(), 2, 2, 2);
  EXPECT_VEC3(parent.InverseTransformPoint(child.Position()), 1, 0, 0);

  child.SetPosition({10, 0, 0});
  EXPECT_VEC3(child.LocalPosition(), 0, 0, 0);
  child.SetEulerAngles({0, 0, 0});
  EXPECT_VEC3(child.LocalEulerAngles(), 0, 0, 270);  // read back in [0, 360)
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
  Transform& kept = engine.CreateGameObject("Kept").GetTransform();
  kept.SetLocalPosition({10, 4, 0});
  kept.SetLocalScale({4, 4, 4});
  kept.SetParent(&parent);
  EXPECT_VEC3(kept.Position(), 10, 4, 0);
  // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), turned by -90 degrees is (4,
  // 0, 0), and halved is (2, 0, 0).
  EXPECT_VEC3(kept.LocalPosition(), 2, 0, 0);
  EXPECT_VEC3(kept.LocalScale(), 2, 2, 2);
  EXPECT_VEC3(kept.EulerAngles(), 0, 0, 0);

  Transform& local = engine.CreateGameObject("Local").GetTransform();
  local.SetLocalPosition({1, 0, 0});
  local.SetParent(&parent, false);
  EXPECT_VEC3(local.LocalPosition(), 1, 0, 0);
  EXPECT_VEC3(local.Position(), 10, 2, 0);
  EXPECT_EQ(parent.ChildCount(), 2);
}

}  // namespace
}  // namespace platform
