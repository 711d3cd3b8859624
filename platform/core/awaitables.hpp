#pragma once

#include <coroutine>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/cancellation.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/task.hpp"

namespace platform {

// Continues at the next run of `phase`: later in this frame when that phase has not run yet,
// otherwise in the next frame.
struct YieldAwaiter {
  FramePhase phase;
  CancellationToken token;
  std::int64_t notBeforeFrame;
  FrameLoop* loop = &FrameLoop::Current();

  bool await_ready() const noexcept { return token.IsCancellationRequested(); }
  void await_suspend(std::coroutine_handle<> h) { loop->ScheduleResume(phase, h, notBeforeFrame); }
  void await_resume() const {
    if (token.IsCancellationRequested() || loop->ShuttingDown()) throw OperationCanceledException();
  }
};

inline YieldAwaiter Yield(FramePhase phase = FramePhase::Update, CancellationToken token = {}) {
  return {phase, std::move(token), 0};
}

// Continues in `phase` of a later frame than the current one.
inline YieldAwaiter NextFrame(FramePhase phase = FramePhase::Update, CancellationToken token = {}) {
  auto& loop = FrameLoop::Current();
  return {phase, std::move(token), loop.FrameCount() + 1, &loop};
}

// Waits until the chosen clock has moved `seconds` on; at least until the next frame, so a zero
// delay waits one frame. Resumes in the update phase.
class DelayAwaiter {
 public:
  DelayAwaiter(double seconds, DelayType type, CancellationToken token)
      : seconds_(seconds), token_(std::move(token)) {
    node_.clock = type;
    node_.cancel.context = &node_;
    node_.cancel.invoke = [](void* n) {
      auto* node = static_cast<detail::TimerNode*>(n);
      node->loop->CancelTimer(node);
    };
  }
  DelayAwaiter(const DelayAwaiter&) = delete;
  DelayAwaiter& operator=(const DelayAwaiter&) = delete;

  bool await_ready() const noexcept { return token_.IsCancellationRequested(); }
  void await_suspend(std::coroutine_handle<> h) {
    node_.handle = h;
    FrameLoop::Current().AddTimer(&node_, seconds_);
    if (token_.CanBeCanceled() && !token_.Link(&node_.cancel)) node_.loop->CancelTimer(&node_);
  }
  void await_resume() {
    token_.Unlink(&node_.cancel);
    if (node_.cancelled || token_.IsCancellationRequested()) throw OperationCanceledException();
  }

 private:
  double seconds_;
  CancellationToken token_;
  detail::TimerNode node_;
};

inline DelayAwaiter Delay(double seconds, DelayType type = DelayType::DeltaTime,
                          CancellationToken token = {}) {
  return DelayAwaiter(seconds, type, std::move(token));
}

inline DelayAwaiter DelayMs(int milliseconds, DelayType type = DelayType::DeltaTime,
                            CancellationToken token = {}) {
  return DelayAwaiter(milliseconds / 1000.0, type, std::move(token));
}

// Continues once `predicate` holds. It is tested when awaited, then once a frame in `phase`.
// An exception thrown by the predicate reaches the awaiting coroutine.
class WaitUntilAwaiter {
 public:
  WaitUntilAwaiter(std::function<bool()> predicate, FramePhase phase, CancellationToken token)
      : token_(std::move(token)) {
    node_.predicate = std::move(predicate);
    node_.phase = phase;
    node_.cancel.context = &node_;
    node_.cancel.invoke = [](void* n) {
      auto* node = static_cast<detail::WaitNode*>(n);
      node->loop->CancelWait(node);
    };
  }
  WaitUntilAwaiter(const WaitUntilAwaiter&) = delete;
  WaitUntilAwaiter& operator=(const WaitUntilAwaiter&) = delete;

  bool await_ready() {
    if (token_.IsCancellationRequested()) return true;
    try {
      return node_.predicate();
    } catch (...) {
      node_.error = std::current_exception();
      return true;
    }
  }
  void await_suspend(std::coroutine_handle<> h) {
    node_.handle = h;
    FrameLoop::Current().AddWait(&node_);
    if (token_.CanBeCanceled() && !token_.Link(&node_.cancel)) node_.loop->CancelWait(&node_);
  }
  void await_resume() {
    token_.Unlink(&node_.cancel);
    if (node_.error) std::rethrow_exception(node_.error);
    if (node_.cancelled || token_.IsCancellationRequested()) throw OperationCanceledException();
  }

 private:
  CancellationToken token_;
  detail::WaitNode node_;
};

namespace detail {
template <class T>
inline constexpr bool kIsStdFunction = false;
template <class R, class... A>
inline constexpr bool kIsStdFunction<std::function<R(A...)>> = true;

// A predicate WaitUntil takes as it is given (see WaitUntil).
template <class Predicate>
inline constexpr bool kSafeWaitPredicate =
    std::is_lvalue_reference_v<Predicate> ||
    std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>> ||
    kIsStdFunction<std::remove_cvref_t<Predicate>>;
}  // namespace detail

// g++ 12 destroys a lambda's closure that is a temporary of a co_await expression twice, so a
// temporary predicate whose captures have destructors (a weak handle, a shared pointer, a string)
// would release what it holds twice: a weak handle's count one short frees its block while
// another handle still uses it. Such a predicate is refused here; name it before the co_await
// (a named lambda or std::function may capture anything).
template <class Predicate>
WaitUntilAwaiter WaitUntil(Predicate&& predicate, FramePhase phase = FramePhase::Update,
                           CancellationToken token = {}) {
  static_assert(detail::kSafeWaitPredicate<Predicate>,
                "WaitUntil: a temporary predicate capturing values with destructors is destroyed "
                "twice by g++ 12 inside co_await; name it first");
  return WaitUntilAwaiter(std::function<bool()>(std::forward<Predicate>(predicate)), phase,
                          std::move(token));
}

// Continues on a worker thread.
struct ThreadPoolAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) {
    FrameLoop::Current().Workers().Post([h] { h.resume(); });
  }
  void await_resume() const noexcept {}
};
inline ThreadPoolAwaiter SwitchToThreadPool() { return {}; }

// Continues on the main thread: at once when already there, else in the next update phase.
struct MainThreadAwaiter {
  FrameLoop* loop = &FrameLoop::Current();
  bool await_ready() const noexcept { return loop->IsMainThread(); }
  void await_suspend(std::coroutine_handle<> h) {
    loop->Post([h] { h.resume(); });
  }
  void await_resume() const noexcept {}
};
inline MainThreadAwaiter SwitchToMainThread() { return {}; }

// Completes when every task has; the first exception (in argument order) is rethrown after all
// have finished.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... T>
Task<std::tuple<T...>> WhenAll(Task<T>... tasks) {
  std::exception_ptr first;
  auto settle = [&first]<class U>(Task<U>& t) -> Task<> {
    try {
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  };
  (co_await settle(tasks), ...);
  if (first) std::rethrow_exception(first);
  co_return std::tuple<T...>(tasks.Result()...);
}

}  // namespace platform
