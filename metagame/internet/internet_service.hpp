/*
 * Declares an internet service that answers availability from a cached flag, so the answer can lag
 * behind the device by about one polling interval and stays at its initial value until Initialize
 * has started the poll.
 */
#pragma once

#include <memory>

#include "framework/lifecycle/i_initializable.hpp"
#include "metagame/internet/i_internet_service.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"
#include "platform/device/reachability.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Polls the device's reachability every 2 s of unscaled time for the whole run.
class InternetService final : public IInternetService, public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<platform::device::IReachability>;
  using Interfaces = platform::di::Types<IInternetService, framework::IInitializable>;

  explicit InternetService(std::shared_ptr<platform::device::IReachability> reachability);
  ~InternetService() override;

  void Initialize() override;
  bool IsInternetAvailable() const override { return isInternetAvailable_; }
  bool IsDifferentDay(platform::DateTime timeCompare, platform::DateTime newTime) const override;

 private:
  platform::Task<> Poll();

  std::shared_ptr<platform::device::IReachability> reachability_;
  // Its token is handed to the poll's delay; the destructor cancels it because the loop has no
  // exit condition of its own and writes to this object.
  platform::CancellationTokenSource lifetime_;
  bool isInternetAvailable_ = true;  // until the first poll
};

}  // namespace metagame
