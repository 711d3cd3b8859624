#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/device/application.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Turns the address the app was launched with, and every deep link that arrives later, into an
// OnDeepLinkActiveSignal. The address is only passed on, never opened; subscribers treat it as
// outside input.
class DeepLinkService final : public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, platform::device::IApplication>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  DeepLinkService(std::shared_ptr<framework::SignalBus> signalBus,
                  std::shared_ptr<platform::device::IApplication> application);
  ~DeepLinkService() override;

  void Initialize() override;

 private:
  void OnDeepLinkActivated(const std::string& url);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<platform::device::IApplication> application_;
  std::optional<platform::device::IApplication::HandlerId> handler_;
};

}  // namespace metagame
