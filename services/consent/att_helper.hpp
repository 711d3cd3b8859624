#pragma once

namespace services {

// Whether the tracking request is complete: always, on this platform.
class AttHelper {
 public:
  AttHelper() = delete;
  static bool IsRequestTrackingComplete() { return true; }
};

}  // namespace services
