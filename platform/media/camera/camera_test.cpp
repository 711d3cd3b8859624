/*
 * Checks the camera's conversions against values worked out by hand, then the choice of main
 * camera and the overlay stack. The views are picked so that corners and centres land on round
 * pixels, which shows up a swapped axis or a missing aspect factor. Depth is checked along with x
 * and y.
 */
#include "platform/media/camera/camera.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/expect_near.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/screen.hpp"

namespace platform::media {
namespace {

// Screen points are in pixels.
constexpr float kTolerance = 1e-3f;

class CameraTest : public testing::Test {
 protected:
  Camera& Add(const char* name, Vector3 position) {
    GameObject& object = engine_.CreateGameObject(name);
    object.GetTransform().SetPosition(position);
    return object.AddComponent<Camera>();
  }

  TestLoop loop_;
  Engine engine_{loop_};
  // Cameras reach this screen through their runtime, so the tests do not pass it to them.
  input::Screen screen_{1080, 1920};
};

TEST_F(CameraTest, OrthographicConversionsMapTheViewOntoThePixels) {
  Camera& camera = Add("Main Camera", {0, 0, -10});
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5);
  EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);

  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, kTolerance);
  // The half height is 5 and the half width 5 * 0.5625 = 2.8125, so this is the top right corner.
  // Its depth is 3 - (-10) = 13.
  ExpectNear(camera.WorldToScreenPoint({2.8125f, 5, 3}), {1080, 1920, 13}, kTolerance);
  ExpectNear(camera.WorldToScreenPoint({-2.8125f, -5, 0}), {0, 0, 10}, kTolerance);
  ExpectNear(camera.ScreenToWorldPoint({1080, 0, 10}), {2.8125f, -5, 0}, kTolerance);
  ExpectNear(camera.WorldToViewportPoint({0, 2.5f, 0}), {0.5f, 0.75f, 10}, kTolerance);
  const Ray ray = camera.ScreenPointToRay({270, 480, 0});
  // Pixel 270 of 1080 is viewport 0.25, giving (0.25 - 0.5) * 2 * 2.8125 = -1.40625. The origin's
  // z is the camera's -10 plus the near distance 0.3.
  ExpectNear(ray.origin, {-1.40625f, -2.5f, -9.7f}, kTolerance);
  ExpectNear(ray.direction, {0, 0, 1}, kTolerance);

  // Turned to look along world +x, its right is world -z.
  camera.GetTransform().SetEulerAngles({0, 90, 0});
  ExpectNear(camera.WorldToScreenPoint({10, 0, -10}), {540, 960, 10}, kTolerance);
  // Moving 2.8125 towards -z is one half width to the right, which reaches the right edge.
  ExpectNear(camera.WorldToScreenPoint({10, 0, -12.8125f}), {1080, 960, 10}, kTolerance);

  // Into a render texture the pixels are the texture's.
  camera.GetTransform().SetEulerAngles({0, 0, 0});
  camera.SetTargetTexture(std::make_shared<RenderTexture>(512, 512));
  EXPECT_EQ(camera.PixelWidth(), 512);
  EXPECT_FLOAT_EQ(camera.Aspect(), 1);
  // The square texture makes the half width 5 as well, so (5, 5) is now the corner.
  ExpectNear(camera.WorldToScreenPoint({5, 5, 0}), {512, 512, 10}, kTolerance);
}

TEST_F(CameraTest, PerspectiveConversionsScaleWithDepth) {
  screen_.SetSize(1000, 500);
  Camera& camera = Add("Camera", {0, 1, 0});
  camera.SetFieldOfView(90);  // at depth d the view is 2d high and 4d wide
  ExpectNear(camera.WorldToScreenPoint({0, 1, 5}), {500, 250, 5}, kTolerance);
  // At depth 2 the half extents are 4 and 2; the camera stands at y 1, so y 3 is the top edge.
  ExpectNear(camera.WorldToScreenPoint({4, 3, 2}), {1000, 500, 2}, kTolerance);
  // At depth 3 they are 6 and 3, so the bottom left is x -6 and y 1 - 3 = -2.
  ExpectNear(camera.ScreenToWorldPoint({0, 0, 3}), {-6, -2, 3}, kTolerance);
  const Ray ray = camera.ScreenPointToRay({1000, 500, 0});
  ExpectNear(ray.direction, Vector3(2, 1, 1).Normalized(), kTolerance);
  // The corner at near distance 0.3 lies 0.6 right and 0.3 up from the camera.
  ExpectNear(ray.origin, {0.6f, 1.3f, 0.3f}, kTolerance);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneMarkedMainAndBasesKeepAStack) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& ui = Add("UI Camera", {});
  Camera& first = Add("Main Camera", {});
  Camera& second = Add("Other Main", {});
  first.SetMain(true);
  second.SetMain(true);
  // The UI camera was enabled earlier but is not marked, so the search passes over it.
  EXPECT_EQ(Camera::Main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  Destroy(&second.GetGameObject());
  loop_.Step(0.1);
  // The first camera is still marked but disabled, and the second is gone, so none is left to
  // find.
  EXPECT_EQ(Camera::Main(), nullptr);

  ui.SetRenderType(CameraRenderType::Overlay);
  first.Stack() = {&ui};
  ASSERT_EQ(first.Stack().size(), 1u);
  EXPECT_EQ(first.Stack()[0], &ui);
}

}  // namespace
}  // namespace platform::media
