#pragma once

#include <memory>
#include <string>

#include "framework/di/kovix_extensions.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "framework/tracks/custom_tracks.hpp"
#include "game/data/bramblet_data_state_controller.hpp"
#include "game/utilities/dialog_content_converter.hpp"
#include "game_screens/game_screens_components.hpp"
#include "game_screens/overlay/dialog_system.hpp"
#include "game_screens/overlay/root_overlay_ui.hpp"
#include "game_screens/transition/transition_manager.hpp"
#include "platform/engine/material_loader.hpp"
#include "platform/storage/resources.hpp"
#include "screenflow/queue/game_queue_action_kovix.hpp"
#include "screenflow/testing/screen_flow_test.hpp"

namespace game_screens::testkit {

// A headless game over the game's own content with the overlay canvas, the transition manager
// and the speech bubbles in the project scope, the pet's record and its dialog formatter.
class GameScreensTest : public screenflow::testkit::ScreenFlowTest {
 protected:
  GameScreensTest();

  void Boot(const std::string& scene = "Main");
  std::shared_ptr<platform::storage::AssetCatalogue> Catalogue();

  transition::ITransitionManager& Transitions() {
    return *Resolve<transition::ITransitionManager>();
  }
  overlay::RootOverlayUI& Overlay() { return *Resolve<overlay::RootOverlayUI>(); }

  std::shared_ptr<platform::media::SequenceTypes> sequenceTypes =
      std::make_shared<platform::media::SequenceTypes>();
};

}  // namespace game_screens::testkit
