/*
 * A track moved to x = 10 and turned a quarter way round shows that queries apply both position
 * and rotation, and that one SetPath call raises one event.
 */
#include "platform/media/path/scene_path.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace platform::media {
namespace {

TEST(ScenePath, AnswersInWorldSpaceAndAnnouncesChanges) {
  TestLoop loop;
  Engine engine(loop);
  GameObject& track = engine.CreateGameObject("Track");
  track.GetTransform().SetPosition({10, 0, 0});
  track.GetTransform().SetEulerAngles({0, 90, 0});  // local +x runs along world -z
  ScenePath& path = track.AddComponent<ScenePath>();
  int changes = 0;
  auto subscription = path.SubscribePathChanged([&] { ++changes; });
  path.SetPath(PolylinePath({{0, 0, 0}, {4, 0, 0}}, false));
  EXPECT_EQ(changes, 1);

  // Local (1, 0, 0) turns to (0, 0, -1) and then moves to (10, 0, -1).
  const Vector3 point = path.GetPointAtDistance(1, EndOfPathInstruction::Stop);
  EXPECT_NEAR(point.x, 10, 1e-4f);
  EXPECT_NEAR(point.z, -1, 1e-4f);
  const Vector3 forward = path.GetRotationAtDistance(1) * Vector3::Forward();
  EXPECT_NEAR(forward.z, -1, 1e-4f);
  EXPECT_NEAR(path.GetDirectionAtDistance(1).z, -1, 1e-4f);
  // This point is (3, 5, 0) locally, which projects to 3.
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({10, 5, -3}), 3, 1e-4f);
}

}  // namespace
}  // namespace platform::media
