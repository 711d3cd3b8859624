#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/cancellation.hpp"

namespace platform {

template <class T = void>
class Task;

namespace detail {

// Reports a fault nobody awaited (a Forget()-ed task): cancellation is not a fault.
void ReportUnobservedTaskException(std::exception_ptr e);

// State shared by a running coroutine and every Task that refers to it. The coroutine itself
// holds one reference until it finishes, so a task keeps running when its handles are dropped.
class PromiseBase {
 public:
  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      return h.promise().Finish(h);
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept { exception_ = std::current_exception(); }

  bool IsCompleted() const noexcept { return completed_.load(std::memory_order_acquire); }
  bool IsFaulted() const noexcept { return IsCompleted() && exception_ != nullptr; }
  bool IsCanceled() const noexcept;

  void AddRef() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
  // Returns true when this was the last reference.
  bool Release() noexcept { return refs_.fetch_sub(1, std::memory_order_acq_rel) == 1; }

  // Registers an awaiter; false when the task has completed meanwhile (resume at once).
  bool AddAwaiter(std::coroutine_handle<> h) {
    std::lock_guard lock(mutex_);
    if (IsCompleted()) return false;
    if (!first_) {
      first_ = h;
    } else {
      more_.push_back(h);
    }
    return true;
  }

  void RethrowIfFaulted() {
    observed_ = true;
    if (exception_) std::rethrow_exception(exception_);
  }

  ~PromiseBase() {
    if (exception_ && !observed_) ReportUnobservedTaskException(exception_);
  }

 protected:
  template <class P>
  std::coroutine_handle<> Finish(std::coroutine_handle<P> self) noexcept {
    std::coroutine_handle<> first;
    std::vector<std::coroutine_handle<>> more;
    {
      std::lock_guard lock(mutex_);
      completed_.store(true, std::memory_order_release);
      first = std::exchange(first_, nullptr);
      more = std::move(more_);
    }
    // After this the frame may be gone: only locals are touched below.
    if (Release()) self.destroy();
    for (auto h : more) h.resume();
    return first ? first : std::noop_coroutine();
  }

 private:
  std::atomic<int> refs_{2};  // the returned Task and the running coroutine
  std::atomic<bool> completed_{false};
  std::mutex mutex_;
  std::coroutine_handle<> first_;
  std::vector<std::coroutine_handle<>> more_;
  std::exception_ptr exception_;
  bool observed_ = false;
};

template <class T>
class Promise : public PromiseBase {
 public:
  Task<T> get_return_object() noexcept;
  template <class U>
  void return_value(U&& value) {
    value_.emplace(std::forward<U>(value));
  }
  T& Value() {
    RethrowIfFaulted();
    return *value_;
  }

 private:
  friend class PromiseBase;
  std::optional<T> value_;
};

template <>
class Promise<void> : public PromiseBase {
 public:
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
  void Value() { RethrowIfFaulted(); }

 private:
  friend class PromiseBase;
};

}  // namespace detail

// An eagerly started coroutine on the main loop: it runs synchronously inside the call until its
// first real wait, and awaiting a finished task continues in the same call. Copies share one
// coroutine; any number of coroutines may await it. Exceptions reach every awaiter.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(const Task& o) noexcept : h_(o.h_) {
    if (h_) h_.promise().AddRef();
  }
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  Task& operator=(Task o) noexcept {
    std::swap(h_, o.h_);
    return *this;
  }
  ~Task() { Reset(); }

  bool IsValid() const noexcept { return h_ != nullptr; }
  bool IsCompleted() const noexcept { return !h_ || h_.promise().IsCompleted(); }
  bool IsFaulted() const noexcept { return h_ && h_.promise().IsFaulted(); }
  bool IsCanceled() const noexcept { return h_ && h_.promise().IsCanceled(); }

  // The result of a completed task; rethrows its exception.
  decltype(auto) Result() const {
    if constexpr (std::is_void_v<T>) {
      if (h_) h_.promise().Value();
    } else {
      return h_.promise().Value();
    }
  }

  // Lets the coroutine run on alone; an exception escaping it goes to the console.
  void Forget() noexcept { Reset(); }

  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return !h || h.promise().IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> awaiting) {
      return h.promise().AddAwaiter(awaiting);
    }
    decltype(auto) await_resume() {
      if constexpr (std::is_void_v<T>) {
        if (h) h.promise().Value();
      } else {
        return h.promise().Value();
      }
    }
  };
  Awaiter operator co_await() const noexcept { return Awaiter{h_}; }

 private:
  friend class detail::Promise<T>;
  explicit Task(Handle h) noexcept : h_(h) {}
  void Reset() noexcept {
    if (h_ && h_.promise().Release()) h_.destroy();
    h_ = nullptr;
  }
  Handle h_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

inline Task<> CompletedTask() { co_return; }

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
  co_return std::forward<T>(value);
}

template <class T = void>
Task<T> FromException(std::exception_ptr e) {
  std::rethrow_exception(e);
  if constexpr (std::is_void_v<T>) {
    co_return;
  } else {
    co_return T{};
  }
}

template <class T = void>
Task<T> FromCanceled() {
  return FromException<T>(std::make_exception_ptr(OperationCanceledException()));
}

}  // namespace platform
