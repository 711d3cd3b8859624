/*
 * Answers the dependency check from a scripted status, completing the promise on a worker thread.
 * The status is read when the check is called, so a new script affects only later checks.
 */
#include "platform/sdk/firebase/simulated_firebase_app.hpp"

namespace platform::sdk::firebase {

SimulatedFirebaseApp::SimulatedFirebaseApp(FrameLoop& loop) : scheduler_(loop) {}

SimulatedFirebaseApp::~SimulatedFirebaseApp() { scheduler_.Stop(); }

Future<DependencyStatus> SimulatedFirebaseApp::CheckAndFixDependenciesAsync() {
  journal_.Record("CheckAndFixDependenciesAsync");
  Promise<DependencyStatus> promise(scheduler_.Loop());
  std::optional<DependencyStatus> status;
  {
    std::lock_guard lock(mutex_);
    status = status_;
  }
  // Without a status nothing is scheduled, and the returned future stays pending.
  if (status) {
    scheduler_.OnWorker([promise, status = *status]() mutable { promise.SetResult(status); });
  }
  return promise.GetFuture();
}

void SimulatedFirebaseApp::ScriptDependencyStatus(std::optional<DependencyStatus> status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

}  // namespace platform::sdk::firebase
