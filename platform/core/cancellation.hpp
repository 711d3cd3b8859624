#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace platform {

// Thrown into a waiting coroutine when its cancellation token fires.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {

// Intrusive callback node: awaiters embed one, so registering a wait allocates nothing.
struct CancellationNode {
  void (*invoke)(void* context) = nullptr;
  void* context = nullptr;
  CancellationNode* prev = nullptr;
  CancellationNode* next = nullptr;
  bool linked = false;
};

class CancellationState {
 public:
  bool IsCancellationRequested() const;
  void Cancel();
  // Links the node; returns false (and links nothing) when already cancelled.
  bool Link(CancellationNode* node);
  void Unlink(CancellationNode* node);

 private:
  mutable std::mutex mutex_;
  bool cancelled_ = false;
  CancellationNode* head_ = nullptr;
};

}  // namespace detail

class CancellationRegistration;

// A token that never fires unless it came from a source. Copies share the source's state.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return state_ && state_->IsCancellationRequested(); }
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }
  // The callback runs inside Cancel(), or at once when the token has already fired.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

  // Awaiters' allocation-free registration; false when the token has already fired.
  bool Link(detail::CancellationNode* node) const { return state_ && state_->Link(node); }
  void Unlink(detail::CancellationNode* node) const {
    if (state_) state_->Unlink(node);
  }

  friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
    return a.state_ == b.state_;
  }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::CancellationState> state_;
};

// Unregisters its callback when destroyed.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&&) noexcept = default;
  CancellationRegistration& operator=(CancellationRegistration&&) noexcept = default;
  ~CancellationRegistration() { Dispose(); }
  void Dispose();

 private:
  friend class CancellationToken;
  struct Node : detail::CancellationNode {
    std::function<void()> callback;
  };
  CancellationToken token_;
  std::unique_ptr<Node> node_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  ~CancellationTokenSource();
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

  // A source that also fires when any of the given tokens fires.
  static CancellationTokenSource CreateLinkedTokenSource(
      std::initializer_list<CancellationToken> tokens);

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->IsCancellationRequested(); }
  void Cancel();

 private:
  std::shared_ptr<detail::CancellationState> state_;
  std::vector<CancellationRegistration> links_;
};

}  // namespace platform
