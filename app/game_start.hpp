#pragma once

#include "app/game_clocks.hpp"
#include "app/platform_host.hpp"
#include "game_screens/flow/scopes/game_lifetime_scope.hpp"

namespace app {

// Starts the game over the host: the game's project scope on its own kept object "ProjectScope",
// with the platform's services (the host's, the clocks, a random source, the app's resources, HTTP,
// sound, reachability and the simulated outside SDKs), then the loading scene "0.LoadingScene".
// The scope lives until the host's engine goes.
game_screens::flow::GameLifetimeScope& StartGame(PlatformHost& host, GameClocks clocks = {});

}  // namespace app
