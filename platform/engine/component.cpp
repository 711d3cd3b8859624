/*
 * Forwards a component's questions to its game object and engine, and keeps its enabled flag and
 * destroy token.
 */
#include "platform/engine/component.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"

namespace platform {

Transform& Component::GetTransform() const noexcept { return gameObject_->GetTransform(); }

Runtime& Component::GetRuntime() const noexcept { return gameObject_->GetEngine().GetRuntime(); }

const std::string& Component::Name() const noexcept { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject_->engine_->RefreshEnabled(*this);
}

CancellationToken Component::GetCancellationTokenOnDestroy() {
  if (!destroyed_) {
    destroyed_ = std::make_unique<CancellationTokenSource>();
    // A token first asked for in OnDestroy is cancelled at once, since tornDown_ is already set by
    // then.
    if (tornDown_) destroyed_->Cancel();
  }
  return destroyed_->Token();
}

}  // namespace platform
