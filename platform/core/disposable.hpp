#pragma once

#include <functional>
#include <utility>

namespace platform {

// Releases what an object holds (subscriptions, handles, timers) before its owner lets go of it.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// A move-only handle that runs its release action once: on Dispose() or when destroyed.
// Subscriptions are returned as Disposables, so dropping the handle ends the subscription.
class Disposable final : public IDisposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
  Disposable(Disposable&& o) noexcept : dispose_(std::exchange(o.dispose_, nullptr)) {}
  Disposable& operator=(Disposable&& o) noexcept {
    if (this != &o) {
      Dispose();
      dispose_ = std::exchange(o.dispose_, nullptr);
    }
    return *this;
  }
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  ~Disposable() override { Dispose(); }

  void Dispose() override {
    if (auto dispose = std::exchange(dispose_, nullptr)) dispose();
  }
  bool IsDisposed() const noexcept { return !dispose_; }

 private:
  std::function<void()> dispose_;
};

}  // namespace platform
