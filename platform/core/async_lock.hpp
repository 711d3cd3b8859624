#pragma once

#include <coroutine>
#include <deque>

namespace platform {

// A one-permit lock for coroutines on the main thread. Waiters get the permit in the order they
// asked; the next one continues inside the release of the previous holder.
class AsyncLock {
 public:
  class Releaser {
   public:
    explicit Releaser(AsyncLock* lock) : lock_(lock) {}
    Releaser(Releaser&& o) noexcept : lock_(std::exchange(o.lock_, nullptr)) {}
    Releaser(const Releaser&) = delete;
    Releaser& operator=(const Releaser&) = delete;
    ~Releaser() { Release(); }
    void Release() {
      if (auto* l = std::exchange(lock_, nullptr)) l->Unlock();
    }

   private:
    AsyncLock* lock_;
  };

  struct Awaiter {
    AsyncLock* lock;
    bool await_ready() const noexcept {
      if (lock->held_) return false;
      lock->held_ = true;
      return true;
    }
    void await_suspend(std::coroutine_handle<> h) { lock->waiters_.push_back(h); }
    Releaser await_resume() const noexcept { return Releaser(lock); }
  };

  Awaiter LockAsync() { return Awaiter{this}; }
  bool IsHeld() const noexcept { return held_; }

 private:
  void Unlock() {
    if (waiters_.empty()) {
      held_ = false;
      return;
    }
    auto next = waiters_.front();  // the permit passes straight to it
    waiters_.pop_front();
    next.resume();
  }

  bool held_ = false;
  std::deque<std::coroutine_handle<>> waiters_;
};

}  // namespace platform
