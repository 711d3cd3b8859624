/*
 * Ties the fetch signal to the flag, from Initialize until Dispose.
 */
#include "services/ads/settings/misc_config.hpp"

namespace services {

void MiscConfig::Initialize() { signalBus_->Subscribe(this, &MiscConfig::OnFetchRemoteConfig); }

void MiscConfig::Dispose() { signalBus_->TryUnsubscribe(this, &MiscConfig::OnFetchRemoteConfig); }

}  // namespace services
