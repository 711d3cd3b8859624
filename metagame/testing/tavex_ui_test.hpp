#pragma once

#include <string>

#include "metagame/ui/tavex_ui_components.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "screenflow/testing/screen_flow_test.hpp"

namespace metagame::testing {

// A headless game over the shipped content with the meta-game's UI classes registered. A fixture
// derived from it adds its project registrations, then calls Boot().
class TavexUiTest : public screenflow::testkit::ScreenFlowTest {
 protected:
  TavexUiTest() {
    UseContent();
    RegisterTavexUIComponents(engine.Components());
  }

  // A copy of the catalogue's prefab `key` under the canvas's show root.
  platform::GameObject& Place(const std::string& key) {
    platform::storage::AssetHandle handle =
        Resolve<framework::IGameAssets>()->LoadAssetAsync<platform::Prefab>(key);
    loop.RunUntil([&] { return handle.IsDone(); }, 100);
    EXPECT_TRUE(handle.Succeeded()) << handle.Error();
    return platform::Instantiate(handle.Result<platform::Prefab>()->Root(),
                                 Canvas().RootUIShowTransform());
  }
};

}  // namespace metagame::testing
