#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/core/math.hpp"
#include "platform/core/runtime.hpp"
#include "platform/input/device_orientation.hpp"
#include "platform/input/key_code.hpp"
#include "platform/input/touch.hpp"

namespace platform::input {

// The player's input as the game reads it each frame: touches with their phases, mouse buttons,
// keys, typed text and the device orientation. The desktop front end and tests feed events in
// (BeginTouch, PressKey, ...); they are queued and settle at the start of the next frame (the
// loop's early-update phase), so every reader in a frame sees the same state, and a press is
// "down" in exactly one frame. Events apply in the order they were fed; an event that would be a
// second change of the same touch, button or key within one frame (a release right after its
// press) waits for the next frame, with everything fed after it, so a quick tap is never lost.
//
// As on a phone, touches also drive mouse button 0 and the mouse position
// (SimulateMouseWithTouches, on by default). The UI event system reads the mouse as a pointer of
// its own only when mouse events were fed directly (MousePresent).
//
// One per runtime, attached to it; the runtime's loop must outlive it. Main thread only.
class Input {
 public:
  static constexpr int kMouseButtons = 3;

  explicit Input(Runtime& runtime);
  // The input of the loop's runtime.
  explicit Input(FrameLoop& loop);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The input of Runtime::Current() (a facade; Current() throws std::logic_error when there is
  // none).
  static Input& Current();
  static Input* TryCurrent() noexcept;
  // The input of `runtime`, or null.
  static Input* Of(const Runtime& runtime) noexcept { return runtime.Find<Input>(); }

  // ---- Reading: this frame's state ----
  int TouchCount() const noexcept { return static_cast<int>(touches_.size()); }
  // std::out_of_range outside 0..TouchCount()-1.
  const Touch& GetTouch(int index) const;
  std::span<const Touch> Touches() const noexcept { return touches_; }

  // Held, pressed this frame, released this frame; false for a button outside 0..2.
  bool GetMouseButton(int button) const noexcept;
  bool GetMouseButtonDown(int button) const noexcept;
  bool GetMouseButtonUp(int button) const noexcept;
  Vector2 MousePosition() const noexcept { return mousePosition_; }
  bool MousePresent() const noexcept { return mousePresent_; }

  bool GetKey(KeyCode key) const noexcept { return keys_[Index(key)].held; }
  bool GetKeyDown(KeyCode key) const noexcept { return keys_[Index(key)].down; }
  bool GetKeyUp(KeyCode key) const noexcept { return keys_[Index(key)].up; }
  // The text typed this frame (UTF-8).
  const std::string& InputString() const noexcept { return inputString_; }
  // The wheel's turn this frame, in pixels (y up: away from the player), and where the pointer
  // stood when it turned.
  Vector2 ScrollDelta() const noexcept { return scrollDelta_; }
  Vector2 ScrollPosition() const noexcept { return scrollPosition_; }

  // Takes effect at once: the device reports it continuously, not as events.
  DeviceOrientation GetDeviceOrientation() const noexcept { return orientation_; }
  void SetDeviceOrientation(DeviceOrientation orientation) noexcept { orientation_ = orientation; }

  bool SimulateMouseWithTouches() const noexcept { return simulateMouse_; }
  void SetSimulateMouseWithTouches(bool simulate) noexcept { simulateMouse_ = simulate; }

  // ---- Feeding: applied at the start of the next frame ----
  // Beginning a finger that is down, or moving or ending one that is not, does nothing.
  void BeginTouch(int fingerId, Vector2 position);
  void MoveTouch(int fingerId, Vector2 position);
  void EndTouch(int fingerId);
  void CancelTouch(int fingerId);
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  void MoveMouse(Vector2 position);
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void TypeText(std::string_view text);
  // Turns of one frame add up.
  void Scroll(Vector2 position, Vector2 delta);

 private:
  enum class Kind {
    BeginTouch,
    MoveTouch,
    EndTouch,
    CancelTouch,
    PressButton,
    ReleaseButton,
    MoveMouse,
    PressKey,
    ReleaseKey,
    Text,
    Scroll
  };
  struct Event {
    Kind kind;
    int id = 0;
    Vector2 position;
    std::size_t textStart = 0;
    std::size_t textLength = 0;
    Vector2 delta;
  };
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
  };

  static std::size_t Index(KeyCode key) noexcept { return static_cast<std::size_t>(key); }
  void Feed(Kind kind, int id = 0, Vector2 position = {}) {
    pending_.push_back(Event{kind, id, position, 0, 0, {}});
  }
  // Settles the queued events into this frame's state.
  void BeginFrame();
  // Applies one event; false when it must wait for the next frame.
  bool Apply(const Event& event);
  static bool Press(ButtonState& state);
  static bool Release(ButtonState& state);
  Touch* FindTouch(int fingerId);
  void SimulateMouse();

  Runtime& runtime_;
  FrameLoop& loop_;
  FrameLoop::SystemId system_ = 0;

  std::vector<Touch> touches_;
  std::array<ButtonState, kMouseButtons> mouse_{};
  std::array<ButtonState, kKeyCodeCount> keys_{};
  Vector2 mousePosition_;
  std::string inputString_;
  Vector2 scrollDelta_;
  Vector2 scrollPosition_;
  DeviceOrientation orientation_ = DeviceOrientation::Portrait;
  bool simulateMouse_ = true;
  bool simulatedDown_ = false;
  bool mousePresent_ = false;

  std::vector<Event> pending_;
  std::string pendingText_;
};

}  // namespace platform::input
