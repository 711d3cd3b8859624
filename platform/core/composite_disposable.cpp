#include "platform/core/composite_disposable.hpp"

#include <utility>

namespace platform {

void CompositeDisposable::Add(Disposable item) {
  if (disposed_) {
    item.Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  DisposeItems();
}

void CompositeDisposable::Clear() { DisposeItems(); }

void CompositeDisposable::DisposeItems() {
  // Taken out first: a disposal may add to or dispose this group again.
  std::vector<Disposable> items = std::move(items_);
  items_.clear();
  for (auto& item : items) item.Dispose();
}

}  // namespace platform
