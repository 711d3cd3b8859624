/*
 * Tracks the current loop with a stack per thread, which needs no lock, and a process-wide list of
 * live loops, guarded by a mutex and consulted only when the calling thread's stack is empty.
 */
#include "platform/core/runtime_activity.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform::detail {
namespace {

thread_local std::vector<FrameLoop*> threadStack;

std::mutex liveMutex;
std::vector<FrameLoop*> live;

}  // namespace

void RuntimeActivity::Born(FrameLoop* loop) {
  {
    std::lock_guard lock(liveMutex);
    live.push_back(loop);
  }
  threadStack.push_back(loop);
}

void RuntimeActivity::Died(FrameLoop* loop) {
  {
    std::lock_guard lock(liveMutex);
    std::erase(live, loop);
  }
  std::erase(threadStack, loop);
}

void RuntimeActivity::Enter(FrameLoop* loop) { threadStack.push_back(loop); }

void RuntimeActivity::Leave(FrameLoop* loop) noexcept {
  const auto it = std::find(threadStack.rbegin(), threadStack.rend(), loop);
  // next(it).base() is the forward iterator to the element found: leaving A in A, B, A gives A, B.
  if (it != threadStack.rend()) threadStack.erase(std::next(it).base());
}

FrameLoop* RuntimeActivity::Active() noexcept {
  if (!threadStack.empty()) return threadStack.back();
  std::lock_guard lock(liveMutex);
  return live.size() == 1 ? live.front() : nullptr;
}

}  // namespace platform::detail
