#pragma once

#include <functional>
#include <memory>

#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_sequence_core.hpp"

namespace platform::tween {

// A handle to a timeline of tweens, intervals and callbacks, itself a tween: it loops, eases
// (linear unless set), pauses and dies like one. Fill it in the frame it is made: the tweens
// added must not have started, and their delay, loops and duration count as they are when added
// (an endless tween plays one cycle). Tweens added belong to the sequence from then on.
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  // A new sequence on the current frame loop.
  static Sequence Create();

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the last item added.
  Sequence& Join(const Tween& tween);
  // At `at` seconds.
  Sequence& Insert(double at, const Tween& tween);
  Sequence& AppendInterval(double seconds);
  // Moves everything later by `seconds`.
  Sequence& PrependInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(double at, std::function<void()> callback);

  // This sequence as a plain tween handle (to nest it, or keep it in a list of tweens).
  operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween

 private:
  explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenHandle(std::move(core)) {}
  // The sequence's state while it can still take items, else null.
  detail::SequenceCore* Editable() const;
};

}  // namespace platform::tween
