#pragma once

#include "platform/core/runtime.hpp"

namespace platform {

// The instance of T a runtime built last, while it lives: the state behind a class's static
// Instance() (the audio service, the pool manager). The instance registers itself with the
// runtime current when it is built and leaves when it goes; Current() reads that of
// Runtime::Current(). Main thread only.
template <class T>
class RuntimeInstance {
 public:
  static void Set(Runtime& runtime, T& instance) {
    runtime.State<RuntimeInstance>().instance_ = &instance;
  }
  static void Clear(Runtime& runtime, const T& instance) noexcept {
    if (auto* s = runtime.Find<RuntimeInstance>(); s && s->instance_ == &instance) {
      s->instance_ = nullptr;
    }
  }
  static T* In(const Runtime& runtime) noexcept {
    const auto* s = runtime.Find<RuntimeInstance>();
    return s ? s->instance_ : nullptr;
  }
  static T* Current() noexcept {
    const Runtime* runtime = Runtime::TryCurrent();
    return runtime ? In(*runtime) : nullptr;
  }

 private:
  T* instance_ = nullptr;
};

}  // namespace platform
