#pragma once

#include <optional>

namespace platform::device {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// Whether the device has a network. Nothing is sent to any host.
class IReachability {
 public:
  virtual ~IReachability() = default;
  virtual NetworkReachability InternetReachability() const = 0;
};

// A fixed answer when one is set (a setting, a test); otherwise a local network while any
// interface other than loopback is up with an address.
class Reachability final : public IReachability {
 public:
  explicit Reachability(std::optional<NetworkReachability> fixed = std::nullopt) : fixed_(fixed) {}

  NetworkReachability InternetReachability() const override;
  void Set(std::optional<NetworkReachability> fixed) { fixed_ = fixed; }

 private:
  std::optional<NetworkReachability> fixed_;
};

}  // namespace platform::device
