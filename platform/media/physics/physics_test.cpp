/*
 * Checks ray casts and bounds against real components in a small engine. The casts go through the
 * static queries, so they also depend on colliders joining and leaving the enabled lists. The 3D
 * and 2D cases build on one scene step by step, so the order of their checks matters. The last
 * case tests the box arithmetic alone, without an engine.
 */
#include "platform/media/physics/physics.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/expect_near.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/media/physics/box_collider.hpp"
#include "platform/media/physics/box_collider_2d.hpp"
#include "platform/media/physics/edge_collider_2d.hpp"

namespace platform::media {
namespace {

class PhysicsTest : public testing::Test {
 protected:
  template <class T>
  T& Add(const char* name, Vector3 position) {
    GameObject& object = engine_.CreateGameObject(name);
    object.GetTransform().SetPosition(position);
    return object.AddComponent<T>();
  }

  // Declared before the engine, which is built on it, so it is also destroyed after it.
  TestLoop loop_;
  Engine engine_{loop_};
};

TEST_F(PhysicsTest, RaysHitTheNearestBoxWherePlacedTurnedAndScaled) {
  BoxCollider& near = Add<BoxCollider>("Near", {0, 0, 5});
  BoxCollider& far = Add<BoxCollider>("Far", {0, 0, 10});
  far.SetSize({4, 4, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, &near);
  // The default box is 1 deep, so its front face is at 5 - 0.5 = 4.5.
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  ExpectNear(hit.point, {0, 0, 4.5f});
  ExpectNear(hit.normal, {0, 0, -1});
  // The nearest face, at 4.5, lies beyond the limit of 4.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 4));

  // From inside the near box only the far one counts.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, &far);
  // The far box is 2 deep around z = 10: its face at 9 is 4 away from the start at 5.
  EXPECT_FLOAT_EQ(hit.distance, 4);

  // Turned a quarter about y and stretched: its local x (3 long) now runs along world z.
  near.GetTransform().SetEulerAngles({0, 90, 0});
  near.GetTransform().SetLocalScale({3, 1, 1});
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  // Half of the stretched length is 1.5, which brings the face to 5 - 1.5 = 3.5.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
  ExpectNear(hit.normal, {0, 0, -1});
  ExpectNear(near.GetBounds().Size(), {1, 1, 3});

  // Disabling the component and deactivating its object must each take a collider out of the
  // casts.
  near.SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, &far);
  far.GetGameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
}

TEST_F(PhysicsTest, TwoDimensionalCastsMeetBoxesAndEdges) {
  BoxCollider2D& box = Add<BoxCollider2D>("Box", {3, 0, 0});
  box.SetSize({2, 2});
  // A screen outline, as a camera sets it: closed by repeating the first point.
  EdgeCollider2D& outline = Add<EdgeCollider2D>("Outline", {0, 0, 0});
  outline.SetPoints({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10}});

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 8);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &box);
  // The box spans x from 2 to 4, so the cast meets it at 2, a quarter of the allowed 8.
  EXPECT_FLOAT_EQ(hit.distance, 2);
  EXPECT_FLOAT_EQ(hit.fraction, 0.25f);
  EXPECT_EQ(hit.normal, Vector2(-1, 0));

  // Inside the box the cast hits at once; the edges enclose nothing.
  hit = Physics2D::Raycast({3, 0.5f}, {0, 1});
  EXPECT_EQ(hit.collider, &box);
  // The start lies within the box's x from 2 to 4 and y from -1 to 1; the outline's top edge is
  // still 9.5 away.
  EXPECT_EQ(hit.distance, 0);
  hit = Physics2D::Raycast({0, 0}, {0, -1});
  EXPECT_EQ(hit.collider, &outline);
  EXPECT_FLOAT_EQ(hit.distance, 10);
  // The normal faces back against the downward ray.
  EXPECT_EQ(hit.normal, Vector2(0, 1));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, 5));

  // A box's bounds follow its object: the area an effect picks points in.
  box.GetTransform().SetPosition({100, 50, 0});
  box.SetSize({200, 80});
  const Bounds bounds = box.GetBounds();
  ExpectNear(bounds.center, {100, 50, 0});
  // Extents are half the size: 200 by 80 gives 100 by 40, with no depth.
  ExpectNear(bounds.extents, {100, 40, 0});
  ExpectNear(outline.GetBounds().Size(), {20, 20, 0});
}

TEST(Bounds, ContainsEncapsulatesAndMeetsRays) {
  Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  EXPECT_FALSE(b.Contains({1.1f, 0, 0}));
  // Only the max x moves, from 1 to 3; the other sides already hold the point.
  b.Encapsulate({3, 0, 0});
  ExpectNear(b.Min(), {-1, -1, -1});
  ExpectNear(b.Max(), {3, 1, 1});
  float distance = -1;
  ASSERT_TRUE(b.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), distance));
  // From x = -5 to the face at -1.
  EXPECT_FLOAT_EQ(distance, 4);
  ASSERT_TRUE(b.IntersectRay(Ray({0, 0, 0}, {0, 1, 0}), distance));
  // A ray starting inside the box reports 0, unlike the 3D collider cast, which skips the box it
  // starts in.
  EXPECT_EQ(distance, 0);
  EXPECT_FALSE(b.IntersectRay(Ray({-5, 0, 0}, {-1, 0, 0}), distance));
}

}  // namespace
}  // namespace platform::media
