/*
 * Runs a program in frames: Step moves the clocks and then runs the phases in order, each one
 * resuming coroutines, testing waits and calling systems, with posted work and due timers first in
 * Update. Waiting coroutines are kept as plain handles or as nodes in one timer heap per clock and
 * one wait list per phase, and they are resumed inline. Work from other threads enters through
 * Post, under postMutex_. Callbacks may add or remove work at any moment, so the passes swap, mark
 * or bound the lists they walk.
 */
#include "platform/core/frame_loop.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/console.hpp"
#include "platform/core/debug_assert.hpp"
#include "platform/core/runtime.hpp"
#include "platform/core/runtime_activity.hpp"

namespace platform {

// The constructing thread becomes the loop's main thread, which the asserts in Step, AddTimer and
// CancelTimer insist on.
FrameLoop::FrameLoop()
    : mainThread_(std::this_thread::get_id()),
      ownRuntime_(new platform::Runtime(*this, platform::Runtime::AdoptTag{})) {
  runtime_ = ownRuntime_.get();
  detail::RuntimeActivity::Born(this);
  for (auto& r : resumes_) r.reserve(64);
  resumeScratch_.reserve(64);
  for (auto& h : timers_) h.reserve(64);
  posted_.reserve(16);
  postedScratch_.reserve(16);
}

FrameLoop::~FrameLoop() {
  CancelEverything();
  workers_.reset();  // joins; jobs still queued run first
  // Jobs that ran during the join may have posted work or left coroutines waiting after the first
  // round of cancelling; this call ends those too.
  CancelEverything();
  ownRuntime_.reset();  // its state may still use the loop
  runtime_ = nullptr;
  detail::RuntimeActivity::Died(this);
}

// For code that needs a loop; TryCurrent returns null where this throws.
FrameLoop& FrameLoop::Current() {
  FrameLoop* loop = detail::RuntimeActivity::Active();
  if (!loop) throw std::logic_error("No frame loop is running");
  return *loop;
}

FrameLoop* FrameLoop::TryCurrent() noexcept { return detail::RuntimeActivity::Active(); }

std::int64_t FrameLoop::Nanoseconds(double seconds) noexcept {
  return static_cast<std::int64_t>(std::llround(seconds * 1e9));
}

void FrameLoop::SetTimeScale(double scale) {
  // Written as a negation so that NaN, for which every comparison is false, is rejected too.
  if (!(scale >= 0)) throw std::invalid_argument("Time scale must be zero or more");
  // Zero freezes the scaled clock: DeltaTime timers with time left stay waiting while the other
  // two clocks move on.
  timeScale_ = scale;
}

void FrameLoop::Step(double seconds) {
  BRAMBLET_ASSERT(IsMainThread(), "a frame loop is stepped by the thread that made it");
  // A nested Step would swap and clear the scratch lists that the outer phase is still walking.
  if (inFrame_) throw std::logic_error("FrameLoop::Step called inside a frame");
  // Negative time counts as zero, so no clock runs backwards.
  const std::int64_t dt = std::max<std::int64_t>(0, Nanoseconds(seconds));
  realNow_ += dt;
  unscaledDelta_ = dt;
  unscaledNow_ += dt;
  // At scale 0.5 a step of 16,000,000 adds 8,000,000 to the scaled clock.
  scaledDelta_ = static_cast<std::int64_t>(std::llround(static_cast<double>(dt) * timeScale_));
  scaledNow_ += scaledDelta_;
  // Raised before the phases run: a timer added between frames then has a lower startFrame and may
  // fire in this frame, while one added inside the frame has an equal one and must wait.
  ++frameCount_;
  inFrame_ = true;
  {
    const detail::ActiveLoopScope active(this);
    for (std::size_t p = 0; p < kFramePhaseCount; ++p) RunPhase(static_cast<FramePhase>(p));
  }
  inFrame_ = false;
}

void FrameLoop::AdvanceRealTime(double seconds) {
  // Moves only the real clock and resumes nothing; Realtime timers that became due fire in the
  // next Update.
  realNow_ += std::max<std::int64_t>(0, Nanoseconds(seconds));
}

void FrameLoop::RunPhase(FramePhase phase) {
  phase_ = phase;
  // These come before RunResumes, so what they schedule for Update can still resume in this frame.
  if (phase == FramePhase::Update) {
    RunPosted();
    RunTimers(DelayType::DeltaTime);
    RunTimers(DelayType::UnscaledDeltaTime);
    RunTimers(DelayType::Realtime);
  }
  RunResumes(phase);
  RunWaits(phase);
  RunSystems(phase);
}

// --- systems -------------------------------------------------------------------------------

// A system added or removed while its phase's pass runs only changes the list after the pass,
// so the running closure is never moved or destroyed under itself.
FrameLoop::SystemId FrameLoop::AddSystem(FramePhase phase, std::function<void()> system) {
  const SystemId id = nextSystemId_++;
  const int p = static_cast<int>(phase);
  auto& target = runningSystems_[p] ? addedSystems_[p] : systems_[p];
  target.push_back({id, std::move(system)});
  return id;
}

void FrameLoop::RemoveSystem(SystemId id) {
  for (std::size_t p = 0; p < kFramePhaseCount; ++p) {
    // An entry still in this list has not run yet and no pass walks the list, so it can be erased
    // at once.
    if (std::erase_if(addedSystems_[p], [id](const System& x) { return x.id == id; })) return;
    for (auto& s : systems_[p]) {
      if (s.id != id) continue;
      // Id 0 marks a dead entry, which RunSystems skips even later in the same pass. The list
      // keeps its size until the pass is over.
      s.id = 0;
      if (runningSystems_[p]) {
        systemsDirty_[p] = true;
      } else {
        std::erase_if(systems_[p], [](const System& x) { return x.id == 0; });
      }
      return;
    }
  }
}

void FrameLoop::RunSystems(FramePhase phase) {
  const int p = static_cast<int>(phase);
  auto& list = systems_[p];
  runningSystems_[p] = true;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].id == 0) continue;
    // An escaping exception would skip the remaining systems and leave runningSystems_ and
    // inFrame_ set, so it is logged and the pass goes on.
    try {
      list[i].run();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
  runningSystems_[p] = false;
  if (systemsDirty_[p]) {
    std::erase_if(list, [](const System& x) { return x.id == 0; });
    systemsDirty_[p] = false;
  }
  if (!addedSystems_[p].empty()) {  // they start next frame
    for (auto& s : addedSystems_[p]) list.push_back(std::move(s));
    addedSystems_[p].clear();
  }
}

// --- posted work ---------------------------------------------------------------------------

void FrameLoop::Post(std::function<void()> work) {
  {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(work));
  }
  // Signalled after the lock is released, so a woken waiter does not run straight into a held
  // mutex.
  postSignal_.notify_all();
}

void FrameLoop::RunPosted() {
  {
    std::lock_guard lock(postMutex_);
    if (posted_.empty()) return;
    // The work runs outside the lock and may call Post itself; such additions go to the other
    // vector and wait for the next call.
    posted_.swap(postedScratch_);
  }
  for (auto& work : postedScratch_) {
    try {
      work();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
  postedScratch_.clear();
}

WorkerPool& FrameLoop::Workers() {
  if (!workers_) {
    // hardware_concurrency may report 0 when the number is unknown; the pool still gets two
    // threads.
    const unsigned n = std::max(2u, std::thread::hardware_concurrency());
    workers_ = std::make_unique<WorkerPool>(
        n, [this] { NotifyOutside(); }, [this] { detail::RuntimeActivity::Enter(this); });
  }
  return *workers_;
}

FrameLoop::ExternalWork::ExternalWork(FrameLoop& loop) : loop_(loop) { ++loop_.outsideWork_; }

FrameLoop::ExternalWork::~ExternalWork() {
  // Lowered before the signal, so the woken waiter reads the new count.
  --loop_.outsideWork_;
  loop_.NotifyOutside();
}

// Passing through the mutex closes the gap in which a waiter has tested its condition but is not
// asleep yet. Without it the signal could fall into that gap and the waiter would sleep on until
// its timeout.
void FrameLoop::NotifyOutside() {
  { std::lock_guard lock(postMutex_); }
  postSignal_.notify_all();
}

// Returns true as soon as work is posted or nothing outside is busy, which may be at once, and
// false when the timeout passes first.
bool FrameLoop::WaitForOutsideWork(std::chrono::milliseconds timeout) {
  auto busy = [this] { return outsideWork_.load() > 0 || (workers_ && workers_->Busy() > 0); };
  std::unique_lock lock(postMutex_);
  return postSignal_.wait_for(lock, timeout, [&] { return !posted_.empty() || !busy(); });
}

// --- resumes -------------------------------------------------------------------------------

void FrameLoop::ScheduleResume(FramePhase phase, std::coroutine_handle<> h,
                               std::int64_t notBeforeFrame) {
  // No method takes a single handle back out, so the coroutine must stay alive until it is
  // resumed. A notBeforeFrame of 0 means the next pass of that phase.
  resumes_[static_cast<int>(phase)].push_back({h, notBeforeFrame});
}

void FrameLoop::RunResumes(FramePhase phase) {
  auto& queue = resumes_[static_cast<int>(phase)];
  if (queue.empty()) return;
  // What is scheduled while resuming waits for the next frame.
  queue.swap(resumeScratch_);
  for (const auto& r : resumeScratch_) {
    // An entry for frame 8 met in frame 7 goes back into the queue and is looked at again in the
    // next frame.
    if (r.notBeforeFrame > frameCount_) {
      queue.push_back(r);
    } else {
      r.handle.resume();
    }
  }
  resumeScratch_.clear();
}

// --- timers --------------------------------------------------------------------------------

std::int64_t FrameLoop::ClockNow(DelayType clock) const noexcept {
  switch (clock) {
    case DelayType::DeltaTime:
      return scaledNow_;
    case DelayType::UnscaledDeltaTime:
      return unscaledNow_;
    case DelayType::Realtime:
      return realNow_;
  }
  return realNow_;
}

void FrameLoop::AddTimer(detail::TimerNode* node, double seconds) {
  BRAMBLET_ASSERT(IsMainThread(), "timers are added on the loop's own thread");
  BRAMBLET_ASSERT(node->heapIndex < 0, "a timer waits in one heap at most");
  node->loop = this;
  // The deadline belongs to the node's own clock: 0.5 seconds added at 2 seconds gives
  // 2,500,000,000. A negative delay counts as zero.
  node->deadline = ClockNow(node->clock) + std::max<std::int64_t>(0, Nanoseconds(seconds));
  node->startFrame = frameCount_;
  // Breaks ties between equal deadlines, so those timers fire in the order they were added.
  node->sequence = timerSequence_++;
  // The heap stores just the pointer, so the node must stay alive and in place until it is
  // removed.
  HeapPush(HeapOf(node->clock), node);
}

void FrameLoop::CancelTimer(detail::TimerNode* node) {
  BRAMBLET_ASSERT(IsMainThread(), "timers are cancelled on the loop's own thread");
  if (node->heapIndex >= 0) {
    HeapRemove(HeapOf(node->clock), node->heapIndex);
  } else {
    // A node without a heap index may be set aside by a RunTimers pass in progress; left there, it
    // would return to the heap after its cancellation.
    std::erase(deferredTimers_, node);
  }
  node->cancelled = true;
  // Queued instead of resumed here, so the coroutine does not run inside its canceller. The flag
  // is already set when it wakes.
  ScheduleResume(FramePhase::Update, node->handle, 0);
}

void FrameLoop::RunTimers(DelayType clock) {
  Heap& heap = HeapOf(clock);
  const std::int64_t now = ClockNow(clock);
  while (!heap.empty() && heap.front()->deadline <= now) {
    detail::TimerNode* node = heap.front();
    // Taken out before the resume, because the coroutine may destroy the node or start it again as
    // soon as it runs.
    HeapRemove(heap, 0);
    if (node->startFrame >= frameCount_) {
      // Started during this frame: a delay always lasts at least until the next frame.
      deferredTimers_.push_back(node);
      continue;
    }
    node->handle.resume();
  }
  if (!deferredTimers_.empty()) {
    // Put back only after the loop. Inside it, a due node would return to the front at once and
    // the loop would never end.
    for (auto* node : deferredTimers_) HeapPush(heap, node);
    deferredTimers_.clear();
  }
}

namespace {
bool Before(const detail::TimerNode* a, const detail::TimerNode* b) {
  return a->deadline != b->deadline ? a->deadline < b->deadline : a->sequence < b->sequence;
}
}  // namespace

// Each node carries its own position, so CancelTimer can remove it without a search; every swap
// has to update both indices.
void FrameLoop::HeapPush(Heap& heap, detail::TimerNode* node) {
  node->heapIndex = static_cast<int>(heap.size());
  heap.push_back(node);
  HeapUp(heap, node->heapIndex);
}

void FrameLoop::HeapRemove(Heap& heap, int index) {
  BRAMBLET_ASSERT(index >= 0 && index < static_cast<int>(heap.size()) &&
                      heap[index]->heapIndex == index,
                  "a timer's heap index names its place in the heap");
  detail::TimerNode* removed = heap[index];
  const int last = static_cast<int>(heap.size()) - 1;
  // The last node fills the hole. When the removed node is itself the last, popping is enough and
  // no sifting follows.
  if (index != last) {
    heap[index] = heap[last];
    heap[index]->heapIndex = index;
  }
  heap.pop_back();
  removed->heapIndex = -1;
  if (index < static_cast<int>(heap.size())) {
    // The filler may come from another branch, so it can belong higher or lower. With deadlines 1,
    // 10, 2, 11, 12, 3, 4, removing 11 puts 4 below 10, and it has to rise. If it rose, the former
    // parent now at index is already in order and HeapDown stops at once.
    HeapUp(heap, index);
    HeapDown(heap, heap[index]->heapIndex);
  }
}

void FrameLoop::HeapUp(Heap& heap, int index) {
  while (index > 0) {
    const int parent = (index - 1) / 2;
    if (!Before(heap[index], heap[parent])) break;
    std::swap(heap[index], heap[parent]);
    heap[index]->heapIndex = index;
    heap[parent]->heapIndex = parent;
    index = parent;
  }
}

void FrameLoop::HeapDown(Heap& heap, int index) {
  const int n = static_cast<int>(heap.size());
  for (;;) {
    // The children of index 2 are 5 and 6, the inverse of the parent formula in HeapUp.
    const int l = 2 * index + 1, r = l + 1;
    int best = index;
    if (l < n && Before(heap[l], heap[best])) best = l;
    // Compared with the better of the first two, so the earliest of the three moves up and stays
    // ahead of both children.
    if (r < n && Before(heap[r], heap[best])) best = r;
    if (best == index) return;
    std::swap(heap[index], heap[best]);
    heap[index]->heapIndex = index;
    heap[best]->heapIndex = best;
    index = best;
  }
}

// --- waits ---------------------------------------------------------------------------------

void FrameLoop::AddWait(detail::WaitNode* node) {
  node->loop = this;
  auto& list = waits_[static_cast<int>(node->phase)];
  node->index = static_cast<int>(list.size());
  list.push_back(node);
}

void FrameLoop::CancelWait(detail::WaitNode* node) {
  const int p = static_cast<int>(node->phase);
  if (node->index >= 0) {
    // Cleared instead of erased: a RunWaits pass may be walking the list, and the indices of the
    // other nodes must keep their meaning. The next compaction drops the gap.
    waits_[p][node->index] = nullptr;
    waitsDirty_[p] = true;
    node->index = -1;
  }
  node->cancelled = true;
  ScheduleResume(FramePhase::Update, node->handle, 0);
}

void FrameLoop::RunWaits(FramePhase phase) {
  const int p = static_cast<int>(phase);
  auto& list = waits_[p];
  const std::size_t count = list.size();  // waits added during the pass are tested next frame
  // Reads by index because a predicate or a resumed coroutine may add a wait, and the growing
  // vector would invalidate iterators.
  for (std::size_t i = 0; i < count; ++i) {
    detail::WaitNode* node = list[i];
    if (!node) continue;
    bool done;
    try {
      done = node->predicate();
    } catch (...) {
      // A throwing predicate ends the wait: the exception is left in the node and the coroutine
      // resumes, instead of being tested again each frame.
      node->error = std::current_exception();
      done = true;
    }
    if (!done) continue;
    // The slot is cleared before the resume, since the node may be gone once its coroutine has
    // run.
    list[i] = nullptr;
    node->index = -1;
    waitsDirty_[p] = true;
    node->handle.resume();
  }
  if (waitsDirty_[p]) {
    std::erase(list, nullptr);
    // Compaction moves nodes forward, so their indices are renumbered before CancelWait can use
    // them.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->index = static_cast<int>(i);
    waitsDirty_[p] = false;
  }
}

// --- shutdown ------------------------------------------------------------------------------

// Every waiting coroutine is resumed with a cancellation so that it unwinds and frees what it
// holds; coroutines that wait again during the unwinding are cancelled in the next round.
void FrameLoop::CancelEverything() {
  shuttingDown_ = true;
  // The limit ends the shutdown even if some coroutine waits again after every cancellation.
  for (int round = 0; round < 64; ++round) {
    RunPosted();
    bool any = false;
    for (auto& heap : timers_) {
      while (!heap.empty()) {
        detail::TimerNode* node = heap.front();
        HeapRemove(heap, 0);
        node->cancelled = true;
        node->handle.resume();
        any = true;
      }
    }
    for (std::size_t p = 0; p < kFramePhaseCount; ++p) {
      std::vector<detail::WaitNode*> waits;
      // Swapped out so that waits added by unwinding coroutines land in the emptied member list,
      // not in the one being walked.
      waits.swap(waits_[p]);
      for (auto* node : waits) {
        if (!node) continue;
        node->index = -1;
        node->cancelled = true;
        node->handle.resume();
        any = true;
      }
      std::vector<Resume> resumes;
      resumes.swap(resumes_[p]);
      for (const auto& r : resumes) {
        // A plain resume has no node to mark as cancelled; it just continues, whatever frame it
        // asked for.
        r.handle.resume();
        any = true;
      }
    }
    // A round that resumed nothing leaves no coroutine waiting in these lists.
    if (!any) break;
  }
}

}  // namespace platform
