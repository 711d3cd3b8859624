#include "platform/media/camera/orbit_camera_rig.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/media_components.hpp"
#include "platform/media/render/skinned_mesh_renderer.hpp"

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
  loop.Step(1.2);
  EXPECT_NEAR(rig.XAxis().Value, 90, 1e-3f);  // 0.25 x 300 degrees a second
  const Vector3 at = rig.GetTransform().Position();
  EXPECT_NEAR(at.x, 1 - 6, 1e-3f) << "a quarter turn from behind the target";
  EXPECT_NEAR(at.y, 2, 1e-3f);
  EXPECT_NEAR(at.z, 5, 1e-3f);
  const Vector3 facing = rig.GetTransform().Rotation() * Vector3::Forward();
  EXPECT_GT(facing.x, 0.9f) << "looking at the target";
}

TEST(Renderer, ReadsItsMaterialByKey) {
  TestLoop loop;
  Engine engine(loop);
  RegisterMediaComponents(engine.Components());
  auto prefab = Prefab::Parse(engine,
                              R"({"name": "Body", "components": [{"class": "SkinnedMeshRenderer",
          "fields": {"material": "Material 2"}}]})",
                              "body.json");
  auto* renderer = prefab->Root().GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(renderer->GetMaterial(), nullptr);
  EXPECT_EQ(renderer->GetMaterial()->Name, "Material 2");
}

}  // namespace
}  // namespace platform::media
