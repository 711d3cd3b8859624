#include "platform/core/tween_manager.hpp"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/core/console.hpp"

namespace platform::tween {
namespace {

// Loops that have a manager. An entry leaves with its manager, which dies with its loop (it is
// owned by the loop's system), so a later loop at the same address gets a new one.
std::mutex registryMutex;
std::vector<std::pair<const FrameLoop*, TweenManager*>> registry;

}  // namespace

TweenManager& TweenManager::Of(FrameLoop& loop) {
  std::lock_guard lock(registryMutex);
  for (const auto& [l, m] : registry) {
    if (l == &loop) return *m;
  }
  std::shared_ptr<TweenManager> manager(new TweenManager(loop));
  registry.emplace_back(&loop, manager.get());
  auto install = [manager] {
    manager->loop_.AddSystem(FramePhase::Update, [manager] { manager->Update(); });
  };
  if (loop.InFrame() && loop.CurrentPhase() == FramePhase::Update) {
    // Possibly called from an update system: adding to the list being run could move it under
    // the running system. Its tweens were all made this frame, so they miss nothing.
    loop.Post(std::move(install));
  } else {
    install();
  }
  return *manager;
}

TweenManager::~TweenManager() {
  std::lock_guard lock(registryMutex);
  std::erase_if(registry, [this](const auto& entry) { return entry.second == this; });
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
  const double scaled = loop_.DeltaTime(), unscaled = loop_.UnscaledDeltaTime();
  const std::int64_t frame = loop_.FrameCount();
  bool anyGone = false;
  // Tweens made during the pass are appended and wait for the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::TweenCore* t = tweens_[i].get();
    if (!t->IsActive() || t->IsNested()) {
      anyGone = true;
      continue;
    }
    if (t->createdFrame == frame) continue;
    try {
      t->Advance(t->ignoreTimeScale ? unscaled : scaled);
    } catch (...) {
      // A setter or getter failed: that tween stops, the others go on.
      Console::LogException(std::current_exception());
      t->Kill(false);
    }
    anyGone = anyGone || !t->IsActive();
  }
  if (!anyGone) return;
  // Dead tweens move out first: releasing what their callbacks hold may start new tweens.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i]->IsActive() && !tweens_[i]->IsNested()) {
      if (i != kept) tweens_[kept] = std::move(tweens_[i]);
      ++kept;
    } else {
      gone_.push_back(std::move(tweens_[i]));
    }
  }
  tweens_.resize(kept);
  for (auto& t : gone_) {
    if (!t->IsNested()) t->ReleaseCallbacks();
  }
  gone_.clear();
}

template <class F>
int TweenManager::KillWhere(F&& match, bool complete) {
  int killed = 0;
  // By index, over the tweens there now: a callback of a dying tween may start new ones.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::TweenCore* t = tweens_[i].get();
    if (!t->IsActive() || t->IsNested() || !match(*t)) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const detail::TweenCore& t) { return t.target == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
    return t->IsActive() && !t->IsNested() && t->target == target;
  });
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
    return t->IsActive() && !t->IsNested();
  }));
}

}  // namespace platform::tween
