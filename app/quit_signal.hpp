#pragma once

namespace app {

// Ctrl-C (SIGINT), SIGTERM and SIGHUP (its terminal closed) ask the game to quit at the end of
// the frame, so it quits and saves like any other quit; a second one ends the process at once.
void InstallQuitSignalHandlers();
bool QuitSignalled();

}  // namespace app
