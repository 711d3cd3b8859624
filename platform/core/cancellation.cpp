/*
 * Implements the shared state behind tokens and sources: a cancelled flag and a linked list of
 * callback nodes, both guarded by one mutex. Awaiters link nodes they own, while Register wraps a
 * std::function in a heap node owned by the returned registration. Cancelling sets the flag once
 * and then empties the list, calling each node as it is taken off.
 */
#include "platform/core/cancellation.hpp"

namespace platform {
namespace detail {

bool CancellationState::IsCancellationRequested() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

bool CancellationState::Link(CancellationNode* node) {
  std::lock_guard lock(mutex_);
  // Tested under the same lock that Cancel takes, so a node is either linked in time to be called
  // or refused here.
  if (cancelled_) return false;
  node->prev = nullptr;
  node->next = head_;
  if (head_) head_->prev = node;
  head_ = node;
  node->linked = true;
  return true;
}

void CancellationState::Unlink(CancellationNode* node) {
  std::lock_guard lock(mutex_);
  if (!node->linked) return;
  if (node->prev) node->prev->next = node->next;
  if (node->next) node->next->prev = node->prev;
  if (head_ == node) head_ = node->next;
  node->linked = false;
}

void CancellationState::Cancel() {
  std::unique_lock lock(mutex_);
  if (cancelled_) return;
  cancelled_ = true;
  // Callbacks run outside the lock so they may register, unlink or cancel other sources.
  while (head_) {
    // Link inserts at the head, so the newest callback runs first: nodes linked as 1, 2, 3 are
    // called 3, 2, 1.
    CancellationNode* node = head_;
    head_ = node->next;
    if (head_) head_->prev = nullptr;
    // Cleared before the call, so an Unlink from inside the callback finds nothing to do.
    node->linked = false;
    lock.unlock();
    node->invoke(node->context);
    lock.lock();
  }
}

}  // namespace detail

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  CancellationRegistration registration;
  if (!state_) return registration;
  // On the heap, so the address held in the state's list stays valid when the registration is
  // moved.
  auto node = std::make_unique<CancellationRegistration::Node>();
  node->callback = std::move(callback);
  node->context = node.get();
  node->invoke = [](void* n) { static_cast<CancellationRegistration::Node*>(n)->callback(); };
  if (!state_->Link(node.get())) {
    node->callback();
    return registration;
  }
  registration.token_ = *this;
  registration.node_ = std::move(node);
  return registration;
}

void CancellationRegistration::Dispose() {
  // Unlinking comes first, or the list would keep a pointer to a freed node.
  if (node_) token_.Unlink(node_.get());
  node_.reset();
  token_ = {};
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() = default;

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
  CancellationTokenSource source;
  std::weak_ptr<detail::CancellationState> weak = source.state_;
  for (const auto& token : tokens) {
    // A token that has already fired runs this at once, so the new source is returned already
    // cancelled.
    source.links_.push_back(token.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    }));
  }
  return source;
}

void CancellationTokenSource::Cancel() { state_->Cancel(); }

}  // namespace platform
