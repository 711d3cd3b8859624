/*
 * Runs a polling loop that asks the ad, internet and screen services afresh in its rounds and
 * keeps no result between them. Initialize starts it detached, and a token whose source the
 * service owns ends it.
 */
#include "game_screens/flow/connection/check_i_internet_service.hpp"

#include <utility>

#include "metagame_screens/connection/tavex_connect_error_presenter.hpp"
#include "platform/core/awaitables.hpp"

namespace game_screens::flow {

CheckIInternetService::CheckIInternetService(
    std::shared_ptr<metagame::IInternetService> internetService,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<framework::SignalBus> signalBus)
    : internetService_(std::move(internetService)),
      screenManager_(std::move(screenManager)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      signalBus_(std::move(signalBus)) {}

// The detached loop has its own copy of the token, and cancelling the source here tells it that
// the service is going.
CheckIInternetService::~CheckIInternetService() { lifetime_.Cancel(); }

platform::Task<> CheckIInternetService::StartDelayCheck() {
  const platform::CancellationToken token = lifetime_.Token();
  co_await platform::Delay(DELAY_CHECK_INTERVAL, platform::DelayType::DeltaTime, token);
  co_await CheckInternet(token);
}

// The token is a copy of the frame: once the scope has gone it ends the loop without touching
// the destroyed service.
platform::Task<> CheckIInternetService::CheckInternet(platform::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    // The last test keeps one outage from stacking popups: 6 s offline spans about four checks but
    // gives one opening while the popup stays the active screen.
    if (!adServiceWrapper_->IsRemovedAds() && !internetService_->IsInternetAvailable() &&
        !IsShowingConnectError()) {
      co_await screenManager_->OpenScreen<metagame_screens::TavexConnectErrorPresenter>();
    }
    // The delay starts after any opening has been awaited, so a round that opens the popup can
    // last longer than 1.5 s.
    co_await platform::Delay(CHECK_THRESHOLD, platform::DelayType::DeltaTime, token);
  }
}

// The cast gives null both when no screen is active and when the active one is of another type.
bool CheckIInternetService::IsShowingConnectError() {
  return std::dynamic_pointer_cast<metagame_screens::TavexConnectErrorPresenter>(
             screenManager_->CurrentActiveScreen().Value()) != nullptr;
}

}  // namespace game_screens::flow
