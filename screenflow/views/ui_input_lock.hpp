#pragma once

#include "platform/engine/ref.hpp"
#include "platform/ui/events/event_system.hpp"

namespace screenflow {

// One holder's lock of the UI input: while any lock on an event system is held the event system
// is switched off, and the last release switches it back on, so overlapping locks (two views
// animating at once) do not release each other. Released when destroyed. Main thread only.
class UIInputLock {
 public:
  UIInputLock() = default;
  ~UIInputLock() { Release(); }
  UIInputLock(UIInputLock&& other) noexcept;
  UIInputLock& operator=(UIInputLock&& other) noexcept;
  UIInputLock(const UIInputLock&) = delete;
  UIInputLock& operator=(const UIInputLock&) = delete;

  // Takes a lock on `eventSystem` (releasing the one held before).
  void Acquire(platform::ui::EventSystem& eventSystem);
  // Gives the lock back; nothing when none is held.
  void Release();
  bool IsHeld() const noexcept { return held_; }

  // The locks held on `eventSystem`.
  static int HoldersOf(const platform::ui::EventSystem& eventSystem);

 private:
  platform::Ref<platform::ui::EventSystem> eventSystem_;
  bool held_ = false;
};

}  // namespace screenflow
