#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/cancellation.hpp"
#include "platform/core/frame_phase.hpp"
#include "platform/core/worker_pool.hpp"

namespace platform {

enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

class FrameLoop;
class Runtime;

namespace detail {

// A coroutine waiting for a clock to reach a deadline (embedded in its awaiter).
struct TimerNode {
  FrameLoop* loop = nullptr;
  std::coroutine_handle<> handle;
  std::int64_t deadline = 0;
  std::int64_t startFrame = 0;
  std::uint64_t sequence = 0;
  int heapIndex = -1;
  DelayType clock = DelayType::DeltaTime;
  bool cancelled = false;
  CancellationNode cancel;
};

// A coroutine waiting for a condition tested once a frame (embedded in its awaiter).
struct WaitNode {
  FrameLoop* loop = nullptr;
  std::coroutine_handle<> handle;
  std::function<bool()> predicate;
  std::exception_ptr error;
  FramePhase phase = FramePhase::Update;
  int index = -1;
  bool cancelled = false;
  CancellationNode cancel;
};

}  // namespace detail

// The engine's frame loop: clocks, the phases of a frame, and the scheduler every task resumes on.
// Time only moves through Step(), so a test drives it like the engine would, without sleeping.
// The loop belongs to the thread that made it (the main thread); Post() is the one entry point
// other threads may use. Every loop belongs to one platform::Runtime (see runtime.hpp); a loop
// built on its own has one of its own.
class FrameLoop {
 public:
  FrameLoop();
  virtual ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // The loop of Runtime::Current(): the one running a frame on this thread (or owning this
  // worker thread), else the one made current on this thread last, else the only one.
  static FrameLoop& Current();
  static FrameLoop* TryCurrent() noexcept;

  Runtime& GetRuntime() const noexcept { return *runtime_; }

  // Runs one frame that lasted `seconds` of real time: the scaled clock advances by that times
  // the time scale, the unscaled and real clocks by that.
  void Step(double seconds);
  // Real time passes without frames (the application in the background).
  void AdvanceRealTime(double seconds);

  double DeltaTime() const noexcept { return Seconds(scaledDelta_); }
  double UnscaledDeltaTime() const noexcept { return Seconds(unscaledDelta_); }
  double Time() const noexcept { return Seconds(scaledNow_); }
  double UnscaledTime() const noexcept { return Seconds(unscaledNow_); }
  double RealtimeSinceStartup() const noexcept { return Seconds(realNow_); }
  std::int64_t RealtimeMilliseconds() const noexcept { return realNow_ / 1'000'000; }
  std::int64_t FrameCount() const noexcept { return frameCount_; }
  double TimeScale() const noexcept { return timeScale_; }
  void SetTimeScale(double scale);
  int TargetFrameRate() const noexcept { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) noexcept { targetFrameRate_ = fps; }
  bool IsMainThread() const noexcept { return std::this_thread::get_id() == mainThread_; }
  // The phase running now, or none between frames.
  bool InFrame() const noexcept { return inFrame_; }
  FramePhase CurrentPhase() const noexcept { return phase_; }

  // Engine systems run every frame in their phase, in the order they were added.
  using SystemId = std::uint32_t;
  SystemId AddSystem(FramePhase phase, std::function<void()> system);
  void RemoveSystem(SystemId id);

  // Runs `work` on the main thread during the next update phase. Safe from any thread.
  void Post(std::function<void()> work);

  WorkerPool& Workers();

  // Marks work running outside the loop (an HTTP transfer, an SDK thread) that will Post back,
  // so a test waiting for it blocks instead of spinning frames.
  class ExternalWork {
   public:
    explicit ExternalWork(FrameLoop& loop);
    ~ExternalWork();
    ExternalWork(const ExternalWork&) = delete;
    ExternalWork& operator=(const ExternalWork&) = delete;

   private:
    FrameLoop& loop_;
  };

  // Blocks until something is posted or no outside work remains (at most `timeout`).
  // Returns false when it timed out with outside work still running.
  bool WaitForOutsideWork(std::chrono::milliseconds timeout);

  // Scheduler entry points of the awaitables.
  void ScheduleResume(FramePhase phase, std::coroutine_handle<> h, std::int64_t notBeforeFrame);
  void AddTimer(detail::TimerNode* node, double seconds);
  void CancelTimer(detail::TimerNode* node);
  void AddWait(detail::WaitNode* node);
  void CancelWait(detail::WaitNode* node);
  bool ShuttingDown() const noexcept { return shuttingDown_; }

 protected:
  static double Seconds(std::int64_t ns) noexcept { return static_cast<double>(ns) * 1e-9; }
  static std::int64_t Nanoseconds(double seconds) noexcept;

 private:
  struct Resume {
    std::coroutine_handle<> handle;
    std::int64_t notBeforeFrame;
  };
  struct System {
    SystemId id;
    std::function<void()> run;
  };
  using Heap = std::vector<detail::TimerNode*>;

  void RunPhase(FramePhase phase);
  void RunPosted();
  void RunTimers(DelayType clock);
  void RunResumes(FramePhase phase);
  void RunWaits(FramePhase phase);
  void RunSystems(FramePhase phase);
  void CancelEverything();
  std::int64_t ClockNow(DelayType clock) const noexcept;
  Heap& HeapOf(DelayType clock) noexcept { return timers_[static_cast<int>(clock)]; }
  void HeapPush(Heap& heap, detail::TimerNode* node);
  void HeapRemove(Heap& heap, int index);
  void HeapUp(Heap& heap, int index);
  void HeapDown(Heap& heap, int index);
  void NotifyOutside();

  friend class Runtime;

  std::thread::id mainThread_;
  Runtime* runtime_ = nullptr;
  std::unique_ptr<Runtime> ownRuntime_;

  std::int64_t scaledNow_ = 0, unscaledNow_ = 0, realNow_ = 0;
  std::int64_t scaledDelta_ = 0, unscaledDelta_ = 0;
  std::int64_t frameCount_ = 0;
  double timeScale_ = 1.0;
  int targetFrameRate_ = -1;
  bool inFrame_ = false;
  FramePhase phase_ = FramePhase::EarlyUpdate;
  bool shuttingDown_ = false;

  std::array<std::vector<Resume>, kFramePhaseCount> resumes_;
  std::vector<Resume> resumeScratch_;
  std::array<Heap, 3> timers_;
  std::vector<detail::TimerNode*> deferredTimers_;
  std::uint64_t timerSequence_ = 0;
  std::array<std::vector<detail::WaitNode*>, kFramePhaseCount> waits_;
  std::array<bool, kFramePhaseCount> waitsDirty_{};
  std::array<std::vector<System>, kFramePhaseCount> systems_;
  std::array<std::vector<System>, kFramePhaseCount> addedSystems_;
  std::array<bool, kFramePhaseCount> systemsDirty_{};
  std::array<bool, kFramePhaseCount> runningSystems_{};
  SystemId nextSystemId_ = 1;

  std::mutex postMutex_;
  std::condition_variable postSignal_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> postedScratch_;
  std::atomic<int> outsideWork_{0};

  std::unique_ptr<WorkerPool> workers_;
};

}  // namespace platform
