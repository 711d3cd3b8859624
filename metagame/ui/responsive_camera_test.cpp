/*
 * Builds a camera from a prefab with an authored orthographic size of 10 and checks how
 * ResponsiveCamera sizes it and its edge collider as the screen changes. Make loads and
 * instantiates the prefab, so the first fit uses the screen size set before it. Resize changes the
 * screen and steps one frame, in which Update notices the new size and fits again.
 */
#include "metagame/ui/responsive_camera.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/input/screen.hpp"
#include "platform/media/media_components.hpp"

namespace metagame {
namespace {

class ResponsiveCameraTest : public ::testing::Test {
 protected:
  ResponsiveCameraTest() {
    // The prefab JSON names its components by class, so the classes are registered before Make
    // builds one.
    platform::media::RegisterMediaComponents(engine.Components());
    engine.Components().Register<ResponsiveCamera>();
  }

  platform::media::Camera& Make(bool edges) {
    prefab = platform::Prefab::FromJson(
        engine,
        {{"name", "Main Camera"},
         {"components",
          {{{"class", "Camera"}, {"fields", {{"orthographic", true}, {"orthographicSize", 10}}}},
           {{"class", "EdgeCollider2D"}},
           {{"class", "ResponsiveCamera"}, {"fields", {{"_autoAddCameraEdgeCollider", edges}}}}}}},
        "camera");
    return *platform::Instantiate(prefab->Root()).GetComponent<platform::media::Camera>();
  }
  void Resize(int width, int height) {
    screen.SetSize(width, height);
    loop.Step(platform::TestLoop::kFrame);
  }

  platform::TestLoop loop;
  platform::Engine engine{loop};
  platform::input::Screen screen{1080, 2400};
  std::shared_ptr<platform::Prefab> prefab;
};

TEST_F(ResponsiveCameraTest, WidensToTheReferenceWidthAndSettlesWhenTheScreenAlternates) {
  platform::media::Camera& camera = Make(false);
  // The fit gives 0.5625 / 0.45 * 10 = 12.5, more than the authored 10.
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 12.5f);  // 1080 x 2400: a = 0.45
  Resize(1080, 1920);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 12.5f);  // never shrinks
  Resize(1080, 2400);
  // Measured from the current 12.5 instead, the second widening would give 1.25 * 12.5 = 15.625.
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 12.5f);  // measured from the authored 10
}

TEST_F(ResponsiveCameraTest, AWideEnoughScreenKeepsTheSizeAndTheEdgesFollowTheScreen) {
  // 1080 / 1920 is exactly the reference 0.5625, so the factor is 1 and the size stays 10.
  screen.SetSize(1080, 1920);
  platform::media::Camera& camera = Make(true);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
  auto* edges = camera.GetComponent<platform::media::EdgeCollider2D>();
  ASSERT_EQ(edges->Points().size(), 5u);
  EXPECT_EQ(edges->Points().front(), edges->Points().back());
  EXPECT_NEAR(edges->Points()[2].y, 10.0f, 1e-3f);  // top right: the half height
  // The points are computed after the camera is fitted, so the corner follows the new size of
  // 12.5.
  Resize(1080, 2400);
  EXPECT_NEAR(edges->Points()[2].y, 12.5f, 1e-3f);
}

}  // namespace
}  // namespace metagame
