#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/core/type_name.hpp"

namespace platform {

namespace detail {
std::size_t NextRuntimeSlot() noexcept;
template <class T>
std::size_t RuntimeSlotOf() noexcept {
  static const std::size_t slot = NextRuntimeSlot();
  return slot;
}
}  // namespace detail

// One running game: its frame loop (with the clocks and the worker threads) and one slot per
// service that lives once per game: the engine, input and the screen, the audio state, the
// cameras and colliders, the asset catalogue, and the state behind the statics the game names
// (the current scene name, the current scene scope, the audio service and pool instances, the
// camera stack). Nothing else in the system keeps state of its own between calls; two runtimes in
// one process never see each other's objects, time or settings.
//
// The composition root builds one and hands it down; the project scope provides it. Below the
// layers that know it, services find theirs through what they are given (a component through
// its engine, the engine through its loop). Current() is the one checked convenience for the
// statics that have nothing to be given: the runtime whose frame runs on this thread, else the
// one made current on this thread last (a runtime or loop is current from its construction on),
// else the only one in the process. Main thread only, but Current() works from the loop's
// worker threads too.
class Runtime {
 public:
  // Over a frame loop of its own.
  Runtime();
  // Over `loop` (a test's manual loop), which must outlive it. Throws std::logic_error when the
  // loop has a runtime already.
  explicit Runtime(FrameLoop& loop);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  FrameLoop& Loop() const noexcept { return *loop_; }

  // Throws std::logic_error when no runtime is current (none, or several and none chosen).
  static Runtime& Current();
  static Runtime* TryCurrent() noexcept;
  // The runtime of `loop`; a loop built on its own gets one on first ask, which it owns.
  static Runtime& Of(FrameLoop& loop);

  // Makes the runtime current on this thread until the guard goes (nested guards stack).
  class [[nodiscard]] Activation {
   public:
    explicit Activation(Runtime& runtime);
    ~Activation();
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;

   private:
    FrameLoop& loop_;
  };
  Activation MakeCurrent() { return Activation(*this); }

  // The service of type T attached to this runtime, or null.
  template <class T>
  T* Find() const noexcept {
    const std::size_t slot = detail::RuntimeSlotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }
  // The same; throws std::logic_error naming T when there is none.
  template <class T>
  T& Get() const {
    if (T* service = Find<T>()) return *service;
    throw std::logic_error("The runtime has no " + std::string(TypeName<T>()));
  }
  // Attaches a service owned elsewhere (the engine, the screen); it detaches itself before it
  // goes. Throws std::logic_error when one of that type is attached.
  template <class T>
  void Attach(T& service) {
    void*& slot = SlotFor(detail::RuntimeSlotOf<T>());
    if (slot != nullptr && slot != &service) {
      throw std::logic_error("The runtime has a " + std::string(TypeName<T>()) + " already");
    }
    slot = &service;
  }
  // Detaches `service` if it is the one attached.
  template <class T>
  void Detach(const T& service) noexcept {
    const std::size_t slot = detail::RuntimeSlotOf<T>();
    if (slot < slots_.size() && slots_[slot] == &service) slots_[slot] = nullptr;
  }
  // Per-runtime state of type T that the runtime owns, made on first use (from `args`) and
  // destroyed with the runtime, in reverse order of making.
  template <class T, class... Args>
  T& State(Args&&... args) {
    if (T* state = Find<T>()) return *state;
    auto owned = std::make_shared<T>(std::forward<Args>(args)...);
    T& state = *owned;
    Attach(state);
    owned_.push_back({detail::RuntimeSlotOf<T>(), std::move(owned)});
    return state;
  }

 private:
  friend class FrameLoop;
  struct AdoptTag {};
  Runtime(FrameLoop& loop, AdoptTag) noexcept;  // the runtime a bare loop owns

  void*& SlotFor(std::size_t slot);

  std::unique_ptr<FrameLoop> ownLoop_;
  FrameLoop* loop_;
  bool bare_ = false;
  std::vector<void*> slots_;
  struct Owned {
    std::size_t slot;
    std::shared_ptr<void> state;
  };
  std::vector<Owned> owned_;
};

}  // namespace platform
