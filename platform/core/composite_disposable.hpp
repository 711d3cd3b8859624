#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/disposable.hpp"
#include "platform/core/subscription_token.hpp"

namespace platform {

// A group of disposables released together. Once disposed, anything added is disposed at once.
// The usual owner is a presenter, view or service: every subscription it makes (signal bus,
// button listener, reactive value) goes into one group, and its Dispose or destructor ends them
// all with one call.
class CompositeDisposable final : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override { Dispose(); }

  void Add(Disposable item);
  void Add(SubscriptionToken token) { Add(std::move(token).ToDisposable()); }
  // Disposes every item; later additions are disposed at once.
  void Dispose() override;
  // Disposes every item and stays open for new ones.
  void Clear();

  bool IsDisposed() const noexcept { return disposed_; }
  std::size_t Count() const noexcept { return items_.size(); }

 private:
  void DisposeItems();

  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace platform
