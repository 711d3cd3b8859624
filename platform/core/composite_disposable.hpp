#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/disposable.hpp"

namespace platform {

// A group of disposables released together. Once disposed, anything added is disposed at once.
class CompositeDisposable final : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override { Dispose(); }

  void Add(Disposable item);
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
