#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/disposable.hpp"
#include "platform/core/observable.hpp"

namespace platform {

namespace detail {

// Subscribers in subscription order. Delivery is safe against subscribing and unsubscribing from
// inside a callback: subscribers added during a delivery get the next value, removed ones get no
// more, and a callback is never destroyed while it runs. Delivery allocates nothing.
template <class T>
class ObserverList {
 public:
  using Observer = std::function<void(const T&)>;

  // `self` is this list as owned by its holder, so a subscription can outlive the list safely.
  static Disposable Add(const std::shared_ptr<ObserverList>& self, Observer observer) {
    const std::uint64_t id = self->nextId_++;
    self->nodes_.push_back(std::make_unique<Node>(Node{id, std::move(observer), true}));
    return Disposable([weak = std::weak_ptr<ObserverList>(self), id] {
      if (auto list = weak.lock()) list->Remove(id);
    });
  }

  // The caller keeps the list alive for the call (a callback may drop the list's holder).
  void Notify(const T& value) {
    struct Depth {
      ObserverList& list;
      explicit Depth(ObserverList& l) : list(l) { ++list.depth_; }
      ~Depth() {
        if (--list.depth_ == 0 && list.dirty_) list.Compact();
      }
    } depth(*this);
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Node* node = nodes_[i].get();
      if (node->active) node->observer(value);
    }
  }

  bool Empty() const {
    return std::none_of(nodes_.begin(), nodes_.end(), [](const auto& n) { return n->active; });
  }

 private:
  struct Node {
    std::uint64_t id;
    Observer observer;
    bool active;
  };

  void Remove(std::uint64_t id) {
    auto it =
        std::find_if(nodes_.begin(), nodes_.end(), [id](const auto& n) { return n->id == id; });
    if (it == nodes_.end()) return;
    if (depth_ == 0) {
      nodes_.erase(it);
    } else {
      (*it)->active = false;  // freed after the delivery: its callback may be running
      dirty_ = true;
    }
  }

  void Compact() {
    std::erase_if(nodes_, [](const auto& n) { return !n->active; });
    dirty_ = false;
  }

  std::vector<std::unique_ptr<Node>> nodes_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace detail

// A stream that its owner pushes values into; every current subscriber gets each value.
template <class T>
class Subject {
 public:
  using Observer = std::function<void(const T&)>;

  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) {
    auto keep = observers_;
    keep->Notify(value);
  }

  [[nodiscard]] Disposable Subscribe(Observer onNext) {
    return detail::ObserverList<T>::Add(observers_, std::move(onNext));
  }

  // Subscriptions through the observable end quietly once the subject is gone.
  Observable<T> AsObservable() const {
    return Observable<T>(
        [weak = std::weak_ptr<detail::ObserverList<T>>(observers_)](Observer onNext) {
          auto list = weak.lock();
          return list ? detail::ObserverList<T>::Add(list, std::move(onNext)) : Disposable();
        });
  }

  bool HasObservers() const { return !observers_->Empty(); }

 private:
  std::shared_ptr<detail::ObserverList<T>> observers_ = std::make_shared<detail::ObserverList<T>>();
};

}  // namespace platform
