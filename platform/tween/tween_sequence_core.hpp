#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_core.hpp"

namespace platform::tween::detail {

// A timeline of tweens and callbacks. A nested tween takes its start value when the timeline
// first reaches it; a callback runs when the timeline passes its time going forward. Moving
// forward drives the items in timeline order, moving back (a yoyo) in reverse order, so the item
// earliest on the timeline has the last word on a shared value.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore(std::int64_t createdFrame) : TweenCore(0, Ease::Linear, createdFrame) {}

  // false when the tween cannot be nested here (gone, already nested, started, or this one).
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
  bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastStart_, tween); }
  void InsertCallback(double at, std::function<void()> callback);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);

  void ReleaseCallbacks() override;

 protected:
  void Render(std::int64_t fromCycle, double fromPosition, std::int64_t cycle,
              double position) override;
  void Rewind() override;
  void OnKilled() override;

 private:
  struct Item {
    double start;   // on the timeline, after the tween's own delay
    double length;  // of the whole tween, its loops included
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
  };

  void Add(Item item);
  void MergePending();
  double TimelineAt(std::int64_t cycle, double position) const;
  // Drives the items from the current timeline position to `to`.
  void DriveTo(double to);

  std::vector<Item> items_;    // in timeline order (ties in insertion order)
  std::vector<Item> pending_;  // added while the items were being driven
  int driving_ = 0;
  double lastStart_ = 0;
  double timeline_ = -1;  // -1: nothing of the current cycle played yet
};

}  // namespace platform::tween::detail
