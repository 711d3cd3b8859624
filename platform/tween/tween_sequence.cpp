/*
 * Fills a timeline by forwarding each edit to the SequenceCore behind the handle. Editable guards
 * the edits, so on an empty handle or a dead sequence they do nothing and still return the handle
 * for chaining. A tween the core refuses only draws a warning, and the chain goes on.
 */
#include "platform/tween/tween_sequence.hpp"

#include <utility>

#include "platform/core/console.hpp"
#include "platform/tween/tween_manager.hpp"

namespace platform::tween {
namespace {

void WarnUnlessAdded(bool added) {
  if (!added) Console::LogWarning("Tween not added to the sequence: it is gone, nested or started");
}

}  // namespace

Sequence Sequence::Create() {
  auto& manager = TweenManager::Current();
  auto core = std::make_shared<detail::SequenceCore>(manager.Loop().FrameCount());
  // The manager shares ownership, so the sequence plays on even if the caller drops the handle. It
  // skips the frame of creation, which leaves time to fill the timeline.
  manager.Add(core);
  return Sequence(std::move(core));
}

detail::SequenceCore* Sequence::Editable() const {
  if (!core_ || !core_->IsActive()) return nullptr;
  // The cast holds because the one constructor that stores a core takes a SequenceCore.
  return static_cast<detail::SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
  // The current duration is the end of the timeline, so it is read before the tween goes in.
  if (auto* s = Editable()) Insert(s->duration, tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = Editable()) WarnUnlessAdded(s->Join(tween.core_));
  return *this;
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
  if (auto* s = Editable()) WarnUnlessAdded(s->Insert(at, tween.core_));
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (auto* s = Editable()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
  if (auto* s = Editable()) s->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = Editable()) s->InsertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
  if (auto* s = Editable()) s->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace platform::tween
