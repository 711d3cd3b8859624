#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/disposable.hpp"

namespace platform {

// A stream of values that callers subscribe to. Each Subscribe gets its own subscription; the
// returned handle ends it (when disposed or dropped). An observable made with no source never
// emits.
template <class T>
class Observable {
 public:
  using Observer = std::function<void(const T&)>;
  using SubscribeFunction = std::function<Disposable(Observer)>;

  Observable() = default;
  explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  [[nodiscard]] Disposable Subscribe(Observer onNext) const {
    return subscribe_ ? subscribe_(std::move(onNext)) : Disposable();
  }

  // Only the values for which `predicate` holds.
  Observable Where(std::function<bool(const T&)> predicate) const {
    return Observable([source = *this, predicate = std::move(predicate)](Observer onNext) {
      return source.Subscribe([predicate, onNext = std::move(onNext)](const T& value) {
        if (predicate(value)) onNext(value);
      });
    });
  }

 private:
  SubscribeFunction subscribe_;
};

}  // namespace platform
