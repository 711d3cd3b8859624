#pragma once

#include <mutex>
#include <optional>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/call_journal.hpp"
#include "platform/sdk/callback_scheduler.hpp"
#include "platform/sdk/firebase/firebase_app.hpp"

namespace platform::sdk::firebase {

// The dependency check on this machine: answers Available on a worker thread, unless scripted
// otherwise.
class SimulatedFirebaseApp final : public IFirebaseApp {
 public:
  explicit SimulatedFirebaseApp(FrameLoop& loop);
  ~SimulatedFirebaseApp() override;
  SimulatedFirebaseApp(const SimulatedFirebaseApp&) = delete;
  SimulatedFirebaseApp& operator=(const SimulatedFirebaseApp&) = delete;

  Future<DependencyStatus> CheckAndFixDependenciesAsync() override;

  // The answer of later checks; none: they never complete.
  void ScriptDependencyStatus(std::optional<DependencyStatus> status);
  const CallJournal& Journal() const { return journal_; }

 private:
  CallbackScheduler scheduler_;  // first: stopped before the rest goes
  CallJournal journal_;
  std::mutex mutex_;
  std::optional<DependencyStatus> status_ = DependencyStatus::Available;
};

}  // namespace platform::sdk::firebase
