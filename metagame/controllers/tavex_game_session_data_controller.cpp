/*
 * Updates the session record when the user-data signal arrives: it sets a missing install date and
 * counts the launch.
 */
#include "metagame/controllers/tavex_game_session_data_controller.hpp"

#include <utility>

#include "framework/data/user_data_loaded_signal.hpp"

namespace metagame {

TavexGameSessionDataController::TavexGameSessionDataController(
    std::shared_ptr<TavexGameSessionData> data, std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<platform::ISystemClock> clock)
    : data_(std::move(data)), signalBus_(std::move(signalBus)), clock_(std::move(clock)) {}

TavexGameSessionDataController::~TavexGameSessionDataController() {
  // The handler captures this and must be gone before the controller is.
  signalBus_->TryUnsubscribe<framework::UserDataLoadedSignal>(this);
}

void TavexGameSessionDataController::Initialize() {
  signalBus_->Subscribe<framework::UserDataLoadedSignal>(this, [this] { OnUserDataLoaded(); });
}

void TavexGameSessionDataController::OnUserDataLoaded() {
  // MinValue marks a date never set; a stored install date is kept.
  if (data_->FirstInstallDate == platform::DateTime::MinValue()) {
    data_->FirstInstallDate = clock_->Now();
  }
  ++data_->OpenTime;
}

}  // namespace metagame
