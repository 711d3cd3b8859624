/*
 * Runs queued popups location by location. A change of the current screen, or an insert at that
 * screen while no pass is under way, schedules a pass; the pass picks the first action that may
 * run, and its completion triggers the next pick directly. Each location's list is shared, while
 * delayed work and listeners hold weak pointers to it and to the service, so they do nothing once
 * either is gone.
 */
#include "screenflow/queue/game_queue_action_services.hpp"

#include <algorithm>
#include <utility>

#include "framework/collections/list_extension.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/frame_phase.hpp"

namespace screenflow {

GameQueueActionServices::GameQueueActionServices(std::shared_ptr<IScreenManager> screenManager)
    : screenManager_(std::move(screenManager)) {}

void GameQueueActionServices::Initialize() {
  currentScreen_ = screenManager_->CurrentActiveScreen().Subscribe(
      [this](const std::shared_ptr<IScreenPresenter>& screen) { OnStartAtLocation(screen); });
}

void GameQueueActionServices::OnStartAtLocation(const std::shared_ptr<IScreenPresenter>& screen) {
  curLocation_ = screen ? screen->ScreenId() : std::string();
  // A screen change drops the former location's state; the flag is set again only when this
  // location has actions waiting.
  isDequeuing_ = false;
  const auto it = queueActions_.find(curLocation_);
  if (it == queueActions_.end() || it->second->waiting.empty()) return;
  isDequeuing_ = true;
  SchedulePass(it->second).Forget();
}

platform::Task<> GameQueueActionServices::SchedulePass(std::weak_ptr<LocationQueue> queue) {
  // Taken before the waits, since the service may be destroyed during them; after them only the
  // locked pointers are used.
  const std::weak_ptr<GameQueueActionServices> service = weak_from_this();
  co_await platform::Yield(platform::FramePhase::PostLateUpdate);
  co_await platform::Yield(platform::FramePhase::Update);
  const auto self = service.lock();
  const auto list = queue.lock();
  if (self && list) Dequeue(list);
}

bool GameQueueActionServices::Insert(const std::string& location,
                                     std::shared_ptr<IGameQueueAction> action, int index) {
  auto& queue = queueActions_[location];
  if (!queue) queue = std::make_shared<LocationQueue>();
  auto& waiting = queue->waiting;
  const auto same = std::find_if(waiting.begin(), waiting.end(), [&](const auto& waitingAction) {
    return waitingAction->actionId() == action->actionId();
  });
  if (same != waiting.end()) {
    const auto at = static_cast<int>(same - waiting.begin());
    // A replacement schedules no pass and leaves the tracked ids alone.
    if (index < 0 || index == at) {
      *same = std::move(action);
    } else {
      // The index counts in the list after this erase: with A, B, C waiting, a new A at index 1
      // gives B, A, C.
      waiting.erase(same);
      framework::ListExtension::TryInsert(waiting, std::move(action), index);
    }
    return false;
  }
  // Copied first, because the insertion moves the action away.
  const std::string id = action->actionId();
  framework::ListExtension::TryInsert(waiting, std::move(action), index);
  trackUnCompleteActions_.insert(id);
  // Must follow the insertion, as OnStartAtLocation returns early on an empty list. While
  // isDequeuing_ is set, no further pass is scheduled.
  if (location == curLocation_ && !isDequeuing_) {
    OnStartAtLocation(screenManager_->CurrentActiveScreen().Value());
  }
  return true;
}

bool GameQueueActionServices::Append(std::shared_ptr<IGameQueueAction> action) {
  // Copied out before the call, which moves the action; the order in which arguments are evaluated
  // is not fixed.
  const std::string location = action->location();
  return Insert(location, std::move(action), -1);
}

std::vector<std::shared_ptr<IGameQueueAction>> GameQueueActionServices::Waiting(
    const std::string& location) const {
  const auto it = queueActions_.find(location);
  return it == queueActions_.end() ? std::vector<std::shared_ptr<IGameQueueAction>>()
                                   : it->second->waiting;
}

void GameQueueActionServices::Dequeue(const std::shared_ptr<LocationQueue>& queue) {
  if (queue->waiting.empty()) {
    isDequeuing_ = false;
    return;
  }
  // One action of a location at a time: a pass while one runs waits for its completion.
  if (queue->running) return;
  std::shared_ptr<IGameQueueAction> next;
  for (const auto& action : queue->waiting) {
    if (action->isExecuting()) return;
    // This also stops a pass whose screen was left during its two waits: its actions no longer
    // match the current location.
    if (action->location() != curLocation_) continue;
    const auto& depends = action->dependActions();
    // An id is tracked from insertion to completion, so a dependency that was never queued does
    // not block. A blocked action is passed over and later ones may overtake it.
    if (std::any_of(depends.begin(), depends.end(),
                    [&](const std::string& id) { return trackUnCompleteActions_.contains(id); })) {
      continue;
    }
    // A shared copy, because the start listener erases the entry from the list while the action is
    // executing.
    next = action;
    break;
  }
  if (next) Start(queue, next);
}

void GameQueueActionServices::Start(const std::shared_ptr<LocationQueue>& queue,
                                    const std::shared_ptr<IGameQueueAction>& action) {
  const std::weak_ptr<LocationQueue> list = queue;
  // Weak, because the list owns the running action and the action owns its listeners; a strong
  // pointer here would close a cycle.
  const std::weak_ptr<GameQueueActionServices> service = weak_from_this();
  action->OnStart().AddListener(this, [list](IGameQueueAction& started) {
    if (const auto queue = list.lock()) {
      // Matched by address and not by id, so another action queued under the same id stays in the
      // list.
      std::erase_if(queue->waiting, [&](const auto& a) { return a.get() == &started; });
    }
  });
  action->OnComplete().AddListener(this, [service, list](IGameQueueAction& completed) {
    const auto self = service.lock();
    if (!self) return;
    self->trackUnCompleteActions_.erase(completed.actionId());
    const auto queue = list.lock();
    if (!queue) return;
    std::erase_if(queue->waiting, [&](const auto& a) { return a.get() == &completed; });
    // Cleared before Dequeue, which would otherwise return at its check for a running action.
    if (queue->running.get() == &completed) queue->running = nullptr;
    self->Dequeue(queue);
  });
  // Set before Execute, so that an action completing inside the call is still recognised by the
  // completion listener and cleared.
  queue->running = action;
  action->Execute();
}

}  // namespace screenflow
