#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/console.hpp"
#include "platform/core/frame_loop.hpp"

namespace platform::sdk::firebase {

template <class T>
class Promise;

// The result of a Firebase operation, completed later by the SDK: succeeded (with a value),
// faulted (with a message) or cancelled. IsCompleted holds for all three, as for the SDK's tasks.
// Continuations run once it completes: ContinueWith on the thread that completes it (a worker of
// the SDK; on a worker too when it had completed already), ContinueWithOnMainThread on the main
// loop. Copies share one result.
template <class T>
class Future {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  using Continuation = std::function<void(const Future&)>;

  // An empty future: never completes.
  Future() = default;

  bool IsCompleted() const { return Status() != State::Pending; }
  bool IsFaulted() const { return Status() == State::Faulted; }
  bool IsCanceled() const { return Status() == State::Canceled; }

  // The value of a future that succeeded; throws std::logic_error otherwise.
  const Value& Result() const {
    if (!shared_) throw std::logic_error("The future did not succeed");
    std::lock_guard lock(shared_->mutex);
    if (shared_->state != State::Succeeded) throw std::logic_error("The future did not succeed");
    return *shared_->value;
  }
  // The message of a faulted future.
  std::string ErrorMessage() const {
    if (!shared_) return {};
    std::lock_guard lock(shared_->mutex);
    return shared_->error;
  }

  void ContinueWith(Continuation continuation) const { Then(std::move(continuation), false); }
  void ContinueWithOnMainThread(Continuation continuation) const {
    Then(std::move(continuation), true);
  }

 private:
  friend class Promise<T>;
  enum class State { Pending, Succeeded, Faulted, Canceled };
  struct Waiting {
    Continuation continuation;
    bool onMainThread;
  };
  struct Shared {
    explicit Shared(FrameLoop& l) : loop(l) {}
    FrameLoop& loop;
    mutable std::mutex mutex;
    State state = State::Pending;
    std::optional<Value> value;
    std::string error;
    std::vector<Waiting> waiting;
  };

  explicit Future(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  State Status() const {
    if (!shared_) return State::Pending;
    std::lock_guard lock(shared_->mutex);
    return shared_->state;
  }

  void Then(Continuation continuation, bool onMainThread) const {
    if (!shared_) return;
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->state == State::Pending) {
        shared_->waiting.push_back({std::move(continuation), onMainThread});
        return;
      }
    }
    auto run = [self = *this, continuation = std::move(continuation)] { continuation(self); };
    if (onMainThread) {
      shared_->loop.Post(std::move(run));
    } else {
      shared_->loop.Workers().Post(std::move(run));
    }
  }

  // Called by the promise, on the completing thread, once the state is final.
  void RunWaiting(std::vector<Waiting> waiting) const {
    for (auto& w : waiting) {
      if (w.onMainThread) {
        shared_->loop.Post([self = *this, c = std::move(w.continuation)] { c(self); });
        continue;
      }
      try {
        w.continuation(*this);
      } catch (...) {
        Console::LogException(std::current_exception());
      }
    }
  }

  std::shared_ptr<Shared> shared_;
};

// Completes a Future once; later completions are ignored.
template <class T>
class Promise {
 public:
  using Value = typename Future<T>::Value;

  explicit Promise(FrameLoop& loop) : future_(std::make_shared<typename Future<T>::Shared>(loop)) {}

  Future<T> GetFuture() const { return future_; }

  bool SetResult(Value value) {
    return Complete(Future<T>::State::Succeeded,
                    [&](auto& shared) { shared.value.emplace(std::move(value)); });
  }
  bool SetFaulted(std::string message) {
    return Complete(Future<T>::State::Faulted,
                    [&](auto& shared) { shared.error = std::move(message); });
  }
  bool SetCanceled() {
    return Complete(Future<T>::State::Canceled, [](auto&) {});
  }

 private:
  template <class Fill>
  bool Complete(typename Future<T>::State state, Fill fill) {
    auto& shared = *future_.shared_;
    std::vector<typename Future<T>::Waiting> waiting;
    {
      std::lock_guard lock(shared.mutex);
      if (shared.state != Future<T>::State::Pending) return false;
      fill(shared);
      shared.state = state;
      waiting.swap(shared.waiting);
    }
    future_.RunWaiting(std::move(waiting));
    return true;
  }

  Future<T> future_;
};

}  // namespace platform::sdk::firebase
