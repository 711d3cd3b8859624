#pragma once

#include <memory>

#include "game_screens/flow/level/level_manager.hpp"
#include "platform/core/task.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// Opens the home screen; once it is open, the next level starts loading behind it while the view
// takes no touches.
platform::Task<> OpenHomeScreen(std::shared_ptr<screenflow::IScreenManager> screenManager,
                                std::shared_ptr<LevelManager> levelManager);

}  // namespace game_screens::flow
