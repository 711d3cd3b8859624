/*
 * Defines the answer of the start-up dependency check, its text form and the interface that
 * delivers it. A caller gets a future at once and reads the status from it later. The status is
 * the future's value, so an unavailable service still arrives as a result and not as a fault.
 */
#pragma once

#include <string_view>

#include "platform/sdk/firebase/future.hpp"

namespace platform::sdk::firebase {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

constexpr std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast. Without a default
  // label, compilers can warn when a new enumerator has no case.
  return "Unknown";
}

// Firebase's start-up check: whether the services the app uses can run on this device. The
// answer completes on a worker thread.
class IFirebaseApp {
 public:
  virtual ~IFirebaseApp() = default;

  virtual Future<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

}  // namespace platform::sdk::firebase
