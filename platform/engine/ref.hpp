#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/engine/object.hpp"

namespace platform {

// Thrown when code reaches through a weak handle whose object is gone.
class MissingReferenceException : public std::logic_error {
 public:
  MissingReferenceException() : std::logic_error("The object has been destroyed") {}
};

// A weak handle to an engine object (a game object, a component, or an interface a component
// implements). It reads false once the object is destroyed, so code that keeps an object across
// frames tests the handle instead of holding a raw pointer. Main thread only.
template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
      : block_(other.block_), target_(other.target_) {
    Acquire();
  }
  Ref(const Ref& other) noexcept : block_(other.block_), target_(other.target_) { Acquire(); }
  Ref(Ref&& other) noexcept
      : block_(std::exchange(other.block_, nullptr)),
        target_(std::exchange(other.target_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(block_, other.block_);
    std::swap(target_, other.target_);
    return *this;
  }
  ~Ref() { Release(); }

  // The object, or null once it is destroyed (or never set).
  T* Get() const noexcept { return block_ && block_->alive ? target_ : nullptr; }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  // Identity: two handles are equal when they were made from the same object, even once it is
  // gone. A handle equals null when its object is unset or destroyed (the engine's null test).
  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.block_ == b.block_; }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a; }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b && b; }

  std::size_t Hash() const noexcept { return std::hash<const void*>{}(block_); }

 private:
  template <class U>
  friend class Ref;

  void Reset(T* target) {
    if (!target) return;
    const Object* object;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = target;
    } else {
      object = dynamic_cast<const Object*>(target);
      if (!object) throw std::invalid_argument("Ref: the target is not an engine object");
    }
    block_ = object->RefBlockOf();
    target_ = target;
    Acquire();
  }
  void Acquire() noexcept {
    if (block_) ++block_->handles;
  }
  // GCC 12 reports -Wuse-after-free in callers where this is inlined twice (it cannot see that the
  // block is deleted only by its last handle, which then forgets it); a known false warning.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
  void Release() noexcept {
    if (block_ && --block_->handles == 0 && !block_->alive) delete block_;
    block_ = nullptr;
    target_ = nullptr;
  }
#pragma GCC diagnostic pop
  T& Checked() const {
    T* p = Get();
    if (!p) throw MissingReferenceException();
    return *p;
  }

  detail::RefBlock* block_ = nullptr;
  T* target_ = nullptr;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
  std::size_t operator()(const platform::Ref<T>& r) const noexcept { return r.Hash(); }
};
