#pragma once

#include <cstdint>

namespace platform {

namespace detail {

// The part of an engine object that its weak handles point to. It outlives the object while
// handles remain, so a handle can tell that its object is gone.
struct RefBlock {
  std::uint32_t handles = 0;
  bool alive = true;
};

}  // namespace detail

// Base of everything the engine destroys: game objects, components and scenes. Weak handles
// (Ref<T>) to it read false once it is gone.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  detail::RefBlock* RefBlockOf() const;

 protected:
  Object() = default;
  virtual ~Object();

 private:
  mutable detail::RefBlock* block_ = nullptr;
};

}  // namespace platform
