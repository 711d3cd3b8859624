/*
 * One rig follows a target at (1, 0, 5) through two steps: the first with the axis still named,
 * the second with the name cleared and the input set directly.
 */
#include "platform/media/camera/orbit_camera_rig.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform::media {
namespace {

TEST(OrbitCameraRig, CirclesItsTargetOnlyWhileItsInputIsItsOwn) {
  TestLoop loop;
  Engine engine(loop);
  GameObject& pet = engine.CreateGameObject("Pet");
  pet.GetTransform().SetPosition({1, 0, 5});
  OrbitCameraRig& rig = engine.CreateGameObject("Rig").AddComponent<OrbitCameraRig>();
  rig.SetFollow(&pet.GetTransform());
  rig.XAxis().InputAxisValue = 0.2f;

  loop.Step(1);
  EXPECT_FLOAT_EQ(rig.XAxis().Value, 0) << "a named axis reads no input here";

  rig.XAxis().InputAxisName.clear();
  rig.XAxis().InputAxisValue = 0.25f;
  rig.XAxis().Value = 0;
  // The step turns 0.25 x 300 x 1.2 = 90 degrees, which swings the offset (0, 2, -6) round to (-6,
  // 2, 0).
  loop.Step(1.2);
  EXPECT_NEAR(rig.XAxis().Value, 90, 1e-3f);  // 0.25 x 300 degrees a second
  const Vector3 at = rig.GetTransform().Position();
  EXPECT_NEAR(at.x, 1 - 6, 1e-3f) << "a quarter turn from behind the target";
  EXPECT_NEAR(at.y, 2, 1e-3f);
  EXPECT_NEAR(at.z, 5, 1e-3f);
  const Vector3 facing = rig.GetTransform().Rotation() * Vector3::Forward();
  // The downward pitch leaves about 0.95 of the unit direction along x.
  EXPECT_GT(facing.x, 0.9f) << "looking at the target";
}

}  // namespace
}  // namespace platform::media
