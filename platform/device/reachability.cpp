/*
 * Returns the fixed answer if there is one, else scans the system's interface list until one
 * qualifies. A failed query counts as not reachable.
 */
#include "platform/device/reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform::device {

NetworkReachability Reachability::InternetReachability() const {
  if (fixed_) return *fixed_;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool connected = false;
  for (ifaddrs* i = interfaces; i != nullptr && !connected; i = i->ifa_next) {
    // An entry may have no address, so this check must come before sa_family is read.
    if (i->ifa_addr == nullptr || (i->ifa_flags & IFF_LOOPBACK) != 0) continue;
    const bool up = (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_RUNNING) != 0;
    const int family = i->ifa_addr->sa_family;
    // Only IPv4 and IPv6 count; the list can also hold link-layer entries.
    connected = up && (family == AF_INET || family == AF_INET6);
  }
  // The loop advances its own pointer, so this still frees the list from its head, even after an
  // early stop.
  freeifaddrs(interfaces);
  return connected ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
}

}  // namespace platform::device
