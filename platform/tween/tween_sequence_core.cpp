/*
 * Keeps tweens and callbacks on one timeline sorted by start time, and moves them by turning the
 * sequence's own cycle and position into a timeline time. Insert and InsertCallback place items
 * through Add; Render maps progress with TimelineAt and passes it to DriveTo, which steps the
 * items lying between the old timeline_ and the new one. While a drive is on the stack, driving_
 * diverts new items to pending_, and the outermost drive merges them as it leaves. A restarted
 * cycle needs Rewind first: it leaves timeline_ at -1, so a callback at time 0 can fire again.
 */
#include "platform/tween/tween_sequence_core.hpp"

#include <algorithm>
#include <utility>

namespace platform::tween::detail {

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween.get() == this || !tween->IsActive() || tween->IsNested() ||
      tween->IsStarted()) {
    return false;
  }
  tween->MarkNested();
  at = std::max(0.0, at);
  // The item starts after the tween's delay while lastStart_ keeps the undelayed time, so a Join
  // lines up with the latter. With at 0.25, delay 0.25 and length 0.5, the item covers 0.5 to 1.0.
  Add({at + std::max(0.0, tween->delay), tween->FullDuration(), tween, nullptr});
  lastStart_ = at;
  duration = std::max(duration, at + std::max(0.0, tween->delay) + tween->FullDuration());
  return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  at = std::max(0.0, at);
  Add({at, 0, nullptr, std::move(callback)});
  lastStart_ = at;
  duration = std::max(duration, at);
}

void SequenceCore::AppendInterval(double seconds) {
  lastStart_ = duration;
  duration += std::max(0.0, seconds);
}

void SequenceCore::PrependInterval(double seconds) {
  seconds = std::max(0.0, seconds);
  for (auto& item : items_) item.start += seconds;
  lastStart_ += seconds;
  duration += seconds;
}

void SequenceCore::Add(Item item) {
  if (driving_ > 0) {  // a callback of an item: the list must not move under the drive
    pending_.push_back(std::move(item));
    return;
  }
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double start, const Item& i) { return start < i.start; });
  items_.insert(at, std::move(item));
}

double SequenceCore::TimelineAt(std::int64_t cycle, double position) const {
  return EasedAt(cycle, position) * duration;
}

void SequenceCore::Render(std::int64_t fromCycle, double fromPosition, std::int64_t cycle,
                          double position) {
  if (cycle > fromCycle) {
    // Play out each cycle passed, then enter the next: a restart rewinds the items first.
    DriveTo(TimelineAt(fromCycle, duration));
    // IsActive is checked again for each cycle because an item's callback may end the sequence.
    for (std::int64_t c = fromCycle + 1; c <= cycle && IsActive(); ++c) {
      // A yoyo cycle begins where the last one ended, so rewinding it would make the values jump.
      if (loopType != LoopType::Yoyo) Rewind();
      DriveTo(TimelineAt(c, c < cycle ? duration : position));
    }
    return;
  }
  (void)fromPosition;
  DriveTo(TimelineAt(cycle, position));
}

void SequenceCore::MergePending() {
  std::vector<Item> pending = std::move(pending_);
  pending_.clear();
  for (auto& item : pending) Add(std::move(item));
}

void SequenceCore::DriveTo(double to) {
  const double from = timeline_;
  timeline_ = to;
  struct Driving {
    SequenceCore& s;
    explicit Driving(SequenceCore& seq) : s(seq) { ++s.driving_; }
    ~Driving() {
      if (--s.driving_ == 0 && !s.pending_.empty()) s.MergePending();
    }
  } driving(*this);
  if (to >= from) {
    for (std::size_t i = 0; i < items_.size() && IsActive(); ++i) {
      Item& item = items_[i];
      if (item.callback) {
        // The window excludes from and includes to, so a callback at 0.5 fires in the drive from 0
        // to 0.5 and not again in the one from 0.5 to 1.
        if (item.start > from + kTimeEpsilon && item.start <= to + kTimeEpsilon) {
          Fire(item.callback);
        }
        continue;
      }
      const double end = item.start + item.length;
      // A tween that was already passed is skipped only once it is complete; otherwise it is still
      // brought to its end.
      if (to < item.start - kTimeEpsilon || (from >= end && item.tween->IsComplete())) continue;
      item.tween->GotoElapsed(std::clamp(to - item.start, 0.0, item.length));
    }
  } else {
    for (std::size_t i = items_.size(); i-- > 0 && IsActive();) {
      Item& item = items_[i];
      if (item.callback || from < item.start - kTimeEpsilon || to > item.start + item.length) {
        continue;
      }
      item.tween->GotoElapsed(std::max(0.0, to - item.start));
    }
  }
}

void SequenceCore::Rewind() {
  if (timeline_ > 0) DriveTo(0);
  timeline_ = -1;
}

void SequenceCore::OnKilled() {
  for (auto& item : items_) {
    if (item.tween) item.tween->Kill(false);
  }
}

void SequenceCore::ReleaseCallbacks() {
  for (auto& item : items_) {
    if (item.tween) item.tween->ReleaseCallbacks();
  }
  items_.clear();
  TweenCore::ReleaseCallbacks();
}

}  // namespace platform::tween::detail
