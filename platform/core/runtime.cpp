/*
 * Binds each runtime to one frame loop and finds the current runtime by asking RuntimeActivity for
 * the active loop. A runtime owns its loop, borrows one, or is the bare one that a loop owns, and
 * the destructor treats the three differently.
 */
#include "platform/core/runtime.hpp"

#include <algorithm>
#include <atomic>

#include "platform/core/runtime_activity.hpp"

namespace platform {

std::size_t detail::NextRuntimeSlot() noexcept {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Runtime::Runtime(FrameLoop& loop, AdoptTag) noexcept : loop_(&loop), bare_(true) {}

Runtime::Runtime() : ownLoop_(std::make_unique<FrameLoop>()), loop_(ownLoop_.get()) {
  loop_->runtime_ = this;
}

Runtime::Runtime(FrameLoop& loop) : loop_(&loop) {
  const Runtime& bare = *loop.ownRuntime_;
  // Detached services leave null slots behind, so the check looks for a non-null slot rather than
  // an empty vector.
  if (loop.runtime_ != &bare || !bare.owned_.empty() ||
      std::any_of(bare.slots_.begin(), bare.slots_.end(), [](void* s) { return s != nullptr; })) {
    throw std::logic_error("The frame loop has a runtime already");
  }
  loop.runtime_ = this;
  detail::RuntimeActivity::Enter(loop_);
}

// The state goes first, as the services attached by their owners go before the loop.
Runtime::~Runtime() {
  while (!owned_.empty()) {
    // Cleared before the state is destroyed, so Find cannot return it from its own destructor.
    slots_[owned_.back().slot] = nullptr;
    owned_.pop_back();
  }
  if (ownLoop_) {
    // Reset by hand while slots_ still exists; left to member destruction, the loop would go after
    // slots_.
    ownLoop_.reset();
  } else if (!bare_ && loop_->runtime_ == this) {
    detail::RuntimeActivity::Leave(loop_);
    loop_->runtime_ = loop_->ownRuntime_.get();
  }
}

Runtime& Runtime::Current() {
  if (Runtime* runtime = TryCurrent()) return *runtime;
  throw std::logic_error("No runtime is current");
}

Runtime* Runtime::TryCurrent() noexcept {
  FrameLoop* loop = detail::RuntimeActivity::Active();
  return loop ? loop->runtime_ : nullptr;
}

Runtime& Runtime::Of(FrameLoop& loop) { return *loop.runtime_; }

Runtime::Activation::Activation(Runtime& runtime) : loop_(runtime.Loop()) {
  detail::RuntimeActivity::Enter(&loop_);
}

Runtime::Activation::~Activation() { detail::RuntimeActivity::Leave(&loop_); }

void*& Runtime::SlotFor(std::size_t slot) {
  if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
  return slots_[slot];
}

}  // namespace platform
