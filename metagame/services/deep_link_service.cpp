/*
 * Funnels the launch address and later links through one method that fires the signal.
 */
#include "metagame/services/deep_link_service.hpp"

#include <utility>

#include "metagame/signals/on_deep_link_active_signal.hpp"
#include "platform/core/console.hpp"

namespace metagame {

DeepLinkService::DeepLinkService(std::shared_ptr<framework::SignalBus> signalBus,
                                 std::shared_ptr<platform::device::IApplication> application)
    : signalBus_(std::move(signalBus)), application_(std::move(application)) {}

DeepLinkService::~DeepLinkService() {
  // The handler captures this, so it must not outlive the service.
  if (handler_) application_->RemoveDeepLinkHandler(*handler_);
}

void DeepLinkService::Initialize() {
  // A second call neither registers twice nor announces the launch address again.
  if (handler_) return;
  handler_ = application_->AddDeepLinkHandler(
      [this](const std::string& url) { OnDeepLinkActivated(url); });
  if (!application_->AbsoluteUrl().empty()) OnDeepLinkActivated(application_->AbsoluteUrl());
}

void DeepLinkService::OnDeepLinkActivated(const std::string& url) {
  // Subscribers get the full address, while the log cuts it: "shop/item?id=3" is logged as
  // "shop/item".
  signalBus_->Fire(OnDeepLinkActiveSignal{url});
  // Without the query and fragment: tokens travel there.
  platform::Console::Log("vantorlog OnDeepLinkActivated: " +
                         url.substr(0, url.find_first_of("?#")));
}

}  // namespace metagame
