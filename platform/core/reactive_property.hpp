#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/disposable.hpp"
#include "platform/core/observable.hpp"
#include "platform/core/observable_subject.hpp"

namespace platform {

// A value that tells its subscribers about changes: a new subscriber gets the current value at
// once, then every new value. Setting a value equal to the current one notifies nobody.
// Subscribers belong to this object: a copy takes the value only, and assigning one property to
// another sets the value (notifying the target's subscribers when it changes).
template <class T>
class ReactiveProperty {
 public:
  using Observer = std::function<void(const T&)>;

  ReactiveProperty() : core_(std::make_shared<Core>()) {}
  explicit ReactiveProperty(T value) : core_(std::make_shared<Core>(std::move(value))) {}
  ReactiveProperty(const ReactiveProperty& o) : core_(std::make_shared<Core>(o.Value())) {}
  ReactiveProperty& operator=(const ReactiveProperty& o) {
    SetValue(o.Value());
    return *this;
  }

  const T& Value() const { return core_->value; }
  void SetValue(T value) {
    if (core_->value == value) return;
    core_->value = std::move(value);
    auto keep = core_;  // a subscriber may destroy this property
    keep->observers.Notify(keep->value);
  }

  [[nodiscard]] Disposable Subscribe(Observer onNext) {
    return Subscribe(core_, std::move(onNext));
  }

  // Subscriptions through the observable end quietly once the property is gone.
  Observable<T> AsObservable() const {
    return Observable<T>([weak = std::weak_ptr<Core>(core_)](Observer onNext) {
      auto core = weak.lock();
      return core ? Subscribe(core, std::move(onNext)) : Disposable();
    });
  }

 private:
  struct Core {
    Core() = default;
    explicit Core(T v) : value(std::move(v)) {}
    T value{};
    detail::ObserverList<T> observers;
  };

  static Disposable Subscribe(const std::shared_ptr<Core>& core, Observer onNext) {
    onNext(core->value);
    // Aliasing pointer: the subscription keeps a weak hold on the whole property state.
    return detail::ObserverList<T>::Add(
        std::shared_ptr<detail::ObserverList<T>>(core, &core->observers), std::move(onNext));
  }

  std::shared_ptr<Core> core_;
};

}  // namespace platform
