/*
 * Keeps a reachability flag fresh in an endless coroutine that starts with Initialize and is
 * cancelled by the destructor, and compares dates by elapsed time.
 */
#include "metagame/internet/internet_service.hpp"

#include "platform/core/awaitables.hpp"

namespace metagame {

InternetService::InternetService(std::shared_ptr<platform::device::IReachability> reachability)
    : reachability_(std::move(reachability)) {}

InternetService::~InternetService() { lifetime_.Cancel(); }

void InternetService::Initialize() { Poll().Forget(); }

bool InternetService::IsDifferentDay(platform::DateTime timeCompare,
                                     platform::DateTime newTime) const {
  // Elapsed time decides, not the calendar date: 23:00 to 01:00 the next night is about 0.083 days
  // and gives false, while 23:00 to 23:00 the next night is 1.0 and gives true.
  return (newTime - timeCompare).TotalDays() >= 1.0;
}

platform::Task<> InternetService::Poll() {
  const platform::CancellationToken token = lifetime_.Token();
  while (true) {
    isInternetAvailable_ = reachability_->InternetReachability() !=
                           platform::device::NetworkReachability::NotReachable;
    co_await platform::Delay(2.0, platform::DelayType::UnscaledDeltaTime, token);
  }
}

}  // namespace metagame
