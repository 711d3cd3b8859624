/*
 * Turns a quit signal into a flag for callers to poll, and restores that signal's default action
 * for its next arrival.
 */
#include "app/quit_signal.hpp"

#include <csignal>

namespace app {
namespace {

// A type that a signal handler may write portably.
volatile std::sig_atomic_t signalled = 0;

extern "C" void OnQuitSignal(int signal) {
  signalled = 1;
  std::signal(signal, SIG_DFL);
}

}  // namespace

void InstallQuitSignalHandlers() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
  std::signal(SIGHUP, OnQuitSignal);  // the terminal closed
}

bool QuitSignalled() { return signalled != 0; }

}  // namespace app
