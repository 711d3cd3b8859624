#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#include "platform/core/task.hpp"

namespace platform {

namespace detail {

template <class T>
struct CompletionCore {
  std::mutex mutex;
  bool set = false;
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
  std::exception_ptr error;
  std::coroutine_handle<> waiter;

  struct Awaiter {
    std::shared_ptr<CompletionCore> core;
    bool await_ready() {
      std::lock_guard lock(core->mutex);
      return core->set;
    }
    bool await_suspend(std::coroutine_handle<> h) {
      std::lock_guard lock(core->mutex);
      if (core->set) return false;
      core->waiter = h;
      return true;
    }
    decltype(auto) await_resume() {
      if (core->error) std::rethrow_exception(core->error);
      if constexpr (!std::is_void_v<T>) return std::move(*core->value);
    }
  };

  // Returns the waiter to resume (outside the lock), or null when already set.
  template <class F>
  std::coroutine_handle<> Set(F&& assign) {
    std::lock_guard lock(mutex);
    if (set) return {};
    assign();
    set = true;
    return std::exchange(waiter, nullptr);
  }
};

template <class T>
Task<T> AwaitCompletion(std::shared_ptr<CompletionCore<T>> core) {
  // A named awaiter: g++ 12 mishandles the lifetime of braced temporaries inside co_await.
  typename CompletionCore<T>::Awaiter awaiter{std::move(core)};
  if constexpr (std::is_void_v<T>) {
    co_await awaiter;
  } else {
    co_return co_await awaiter;
  }
}

}  // namespace detail

// A task completed by hand. The first result, exception or cancellation wins and later ones are
// ignored. A source dropped while still pending cancels its task, so nothing waits forever on it.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource()
      : owner_(std::make_shared<Owner>()), task_(detail::AwaitCompletion<T>(owner_->core)) {}

  Task<T> GetTask() const { return task_; }
  bool IsPending() const {
    std::lock_guard lock(owner_->core->mutex);
    return !owner_->core->set;
  }

  template <class U = T>
  requires(!std::is_void_v<U>) bool TrySetResult(U value) {
    return Complete([&] { owner_->core->value.emplace(std::move(value)); });
  }
  template <class U = T>
  requires std::is_void_v<U>
  bool TrySetResult() {
    return Complete([&] { owner_->core->value.emplace(true); });
  }
  bool TrySetException(std::exception_ptr e) {
    return Complete([&] { owner_->core->error = std::move(e); });
  }
  bool TrySetCanceled() {
    return TrySetException(std::make_exception_ptr(OperationCanceledException()));
  }

 private:
  using Core = detail::CompletionCore<T>;
  // Shared by copies of the source; cancels the task when the last copy goes.
  struct Owner {
    std::shared_ptr<Core> core = std::make_shared<Core>();
    ~Owner() {
      auto h =
          core->Set([&] { core->error = std::make_exception_ptr(OperationCanceledException()); });
      if (h) h.resume();
    }
  };

  template <class F>
  bool Complete(F&& assign) {
    bool changed = false;
    auto h = owner_->core->Set([&] {
      assign();
      changed = true;
    });
    if (h) h.resume();
    return changed;
  }

  std::shared_ptr<Owner> owner_;
  Task<T> task_;
};

}  // namespace platform
