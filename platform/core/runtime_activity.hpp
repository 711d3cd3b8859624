#pragma once

namespace platform {
class FrameLoop;
}

namespace platform::detail {

// Which loop (and so which runtime) is current on each thread: a per-thread stack of the loops
// made current there (by being built, by running a frame, by a Runtime::Activation, or by owning
// the worker thread), topped by the latest; a thread with none sees the only live loop of the
// process, if there is exactly one.
class RuntimeActivity {
 public:
  RuntimeActivity() = delete;

  static void Born(FrameLoop* loop);
  static void Died(FrameLoop* loop);
  static void Enter(FrameLoop* loop);
  static void Leave(FrameLoop* loop) noexcept;
  static FrameLoop* Active() noexcept;
};

// Keeps a loop current on this thread for a scope.
class ActiveLoopScope {
 public:
  explicit ActiveLoopScope(FrameLoop* loop) : loop_(loop) { RuntimeActivity::Enter(loop); }
  ~ActiveLoopScope() { RuntimeActivity::Leave(loop_); }
  ActiveLoopScope(const ActiveLoopScope&) = delete;
  ActiveLoopScope& operator=(const ActiveLoopScope&) = delete;

 private:
  FrameLoop* loop_;
};

}  // namespace platform::detail
