#include "screenflow/screens/root_ui_canvas.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/catalogue_scenes.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/screen.hpp"
#include "platform/media/media_components.hpp"
#include "platform/storage/asset_catalogue.hpp"
#include "platform/ui/ui_components.hpp"
#include "screenflow/screen_flow_components.hpp"

namespace screenflow {
namespace {

TEST(RootUICanvasTest, UnsetRootsAreTheCanvasItself) {
  platform::TestLoop loop;
  platform::Engine engine{loop};
  auto& canvas = engine.CreateGameObject("UI").AddComponent<RootUICanvas>();
  EXPECT_EQ(canvas.RootUIShowTransform(), &canvas.GetTransform());
  EXPECT_EQ(canvas.RootUIClosedTransform(), &canvas.GetTransform());
  EXPECT_EQ(canvas.RootUIOverlayTransform(), &canvas.GetTransform());
}

// Both scenes of the game hold a root canvas with its three roots and the UI camera.
TEST(RootUICanvasTest, EachSceneOfTheGameHoldsOne) {
  platform::TestLoop loop;
  platform::input::Screen screen{1080, 1920};
  platform::Engine engine{loop};
  platform::ui::RegisterComponents(engine.Components());
  platform::media::RegisterMediaComponents(engine.Components());
  RegisterScreenFlowComponents(engine.Components());
  platform::storage::AssetCatalogue catalogue(
      platform::storage::CatalogueIndex::Load(BRAMBLET_TESTDATA_DIR "/../content"),
      platform::storage::AssetLoaderRegistry::WithDefaults(), loop);
  platform::ConnectCatalogueScenes(catalogue, engine);
  for (const char* scene : {"0.LoadingScene", "1.MainScene"}) {
    engine.Scenes().LoadSceneAsync(scene);
    loop.RunUntil([&] { return engine.Scenes().GetSceneByName(scene) != nullptr; }, 10);
    auto* canvas = engine.FindObjectOfType<RootUICanvas>();
    ASSERT_NE(canvas, nullptr) << scene;
    EXPECT_EQ(canvas->RootUIShowTransform()->Name(), "RootShow");
    EXPECT_EQ(canvas->RootUIClosedTransform()->Name(), "RootClosed");
    EXPECT_EQ(canvas->RootUIOverlayTransform()->Name(), "RootOverlay");
    EXPECT_NE(canvas->UICamera(), nullptr);
  }
}

}  // namespace
}  // namespace screenflow
