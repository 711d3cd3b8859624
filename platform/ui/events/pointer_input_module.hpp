#pragma once

#include <vector>

#include "platform/ui/core/graphic_raycaster.hpp"
#include "platform/ui/events/pointer_event_data.hpp"

namespace platform::input {
class Input;
}

namespace platform::ui {

class EventSystem;

// Turns the frame's touches (or, without touches, a mouse that was fed directly) into pointer
// events on the top-most raycast target:
//   a press: down to the nearest down handler at or above the hit (or the click handler there),
//            and the object that takes a drag is noted;
//   a release: up to the pressed object, then click when the pointer is still over it and no
//            drag started;
//   a move: exit and enter as the pointer leaves and enters objects (a finger enters on its
//            press and exits everything on its release); past the drag threshold a drag begins,
//            which ends the press without a click;
//   a wheel turn: scroll to the nearest scroll handler at or above the hit under the wheel.
class PointerInputModule {
 public:
  void Process(EventSystem& eventSystem, const input::Input& input);
  // Sends every pointer's exits and forgets the pointers (the event system was switched off);
  // called from a handler inside Process, the rest of that frame's pointer events are dropped.
  void Deactivate();
  // The pointer with this id is over a UI object.
  bool IsPointerOverGameObject(int pointerId) const;

 private:
  void ProcessPointers(EventSystem& eventSystem, const input::Input& input);
  PointerEventData& GetPointer(int pointerId, bool& created);
  void Raycast(PointerEventData& data);
  void ProcessPress(EventSystem& eventSystem, PointerEventData& data, bool pressed, bool released,
                    bool isTouch);
  void ProcessDrag(EventSystem& eventSystem, PointerEventData& data);
  static void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void ProcessScroll(const input::Input& input);

  std::vector<PointerEventData> pointers_;
  PointerEventData wheel_;
  std::vector<RaycastResult> hits_;
  bool processing_ = false;      // inside Process, where handlers run
  bool forgetPointers_ = false;  // switched off by a handler: forget the pointers after Process
};

}  // namespace platform::ui
