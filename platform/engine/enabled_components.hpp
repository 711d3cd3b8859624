#pragma once

#include <span>
#include <vector>

#include "platform/core/runtime.hpp"
#include "platform/engine/component.hpp"

namespace platform {

// The components of class T that are enabled in one runtime, in the order they were enabled:
// the cameras and colliders that queries walk. Main thread only.
template <class T>
class EnabledComponents {
 public:
  static void Add(T& c) { c.GetRuntime().template State<EnabledComponents>().list_.push_back(&c); }
  static void Remove(T& c) {
    if (auto* e = c.GetRuntime().template Find<EnabledComponents>()) std::erase(e->list_, &c);
  }
  // Those of `runtime`; none when it is null.
  static std::span<T* const> In(const Runtime* runtime) noexcept {
    const auto* e = runtime ? runtime->template Find<EnabledComponents>() : nullptr;
    return e ? std::span<T* const>(e->list_) : std::span<T* const>();
  }
  // Those of Runtime::Current().
  static std::span<T* const> Current() noexcept { return In(Runtime::TryCurrent()); }

 private:
  std::vector<T*> list_;
};

}  // namespace platform
