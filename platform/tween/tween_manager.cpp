#include "platform/tween/tween_manager.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/console.hpp"

namespace platform::tween {

TweenManager& TweenManager::Of(FrameLoop& loop) {
  return Runtime::Of(loop).State<TweenManager>(loop);
}

// A system added during its phase's pass starts with the next pass, so the first tween may come
// from an update system too.
TweenManager::TweenManager(FrameLoop& loop)
    : loop_(loop), system_(loop_.AddSystem(FramePhase::Update, [this] { Update(); })) {}

TweenManager::~TweenManager() { loop_.RemoveSystem(system_); }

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
