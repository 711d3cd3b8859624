#pragma once

namespace platform {

// Releases what an object holds (subscriptions, handles, timers) before its owner lets go of it.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace platform
