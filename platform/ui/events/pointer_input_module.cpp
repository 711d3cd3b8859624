/*
 * Turns a frame's input into handler calls, keeping one PointerEventData per finger or mouse
 * between frames. Process sends the wheel first, then takes each pointer through a raycast, press
 * and release, exit and enter, and drag. These steps share the pointer's record: the press notes
 * who took it and who takes drags, and later frames act on that. Handlers may switch the event
 * system off at any of these steps, so the records are cleared only after Process has finished
 * with them.
 */
#include "platform/ui/events/pointer_input_module.hpp"

#include <algorithm>

#include "platform/input/input.hpp"
#include "platform/ui/events/event_handlers.hpp"
#include "platform/ui/events/event_system.hpp"
#include "platform/ui/events/execute_events.hpp"

namespace platform::ui {
namespace {

constexpr int kMousePointer = -1;

// The nearest object that is `a` or above it and also `b` or above it.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  // With no object on one side there is no shared part, so the caller walks the other side's whole
  // chain.
  if (!a || !b) return nullptr;
  // Climbs from `a`, so the first match is the nearest. For an item and the panel holding it, the
  // item fails the test and the panel, which counts as its own child here, is returned.
  for (Transform* ta = &a->GetTransform(); ta; ta = ta->Parent()) {
    if (b->GetTransform().IsChildOf(*ta)) return &ta->GetGameObject();
  }
  return nullptr;
}

}  // namespace

// Adding a pointer can move the others in memory, so the returned reference holds only until the
// next new pointer or removal.
PointerEventData& PointerInputModule::GetPointer(int pointerId, bool& created) {
  auto it =
      std::find_if(pointers_.begin(), pointers_.end(),
                   [pointerId](const PointerEventData& p) { return p.pointerId == pointerId; });
  created = it == pointers_.end();
  if (!created) return *it;
  PointerEventData& data = pointers_.emplace_back();
  data.pointerId = pointerId;
  return data;
}

void PointerInputModule::Raycast(PointerEventData& data) {
  GraphicRaycaster::RaycastAll(data.position, hits_);
  // An empty result resets the hit, so the target of an earlier frame does not linger.
  data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
}

void PointerInputModule::ProcessScroll(const input::Input& in) {
  if (in.ScrollDelta() == Vector2()) return;
  // wheel_ is kept apart from pointers_, so scrolling neither creates a mouse pointer nor changes
  // what the mouse is over.
  wheel_.pointerId = kMousePointer;
  wheel_.position = in.ScrollPosition();
  wheel_.scrollDelta = in.ScrollDelta();
  Raycast(wheel_);
  ExecuteEvents::ExecuteHierarchy(wheel_.pointerCurrentRaycast.gameObject,
                                  &IScrollHandler::OnScroll, wheel_);
}

void PointerInputModule::Process(EventSystem& eventSystem, const input::Input& in) {
  processing_ = true;
  ProcessScroll(in);
  ProcessPointers(eventSystem, in);
  processing_ = false;
  // A handler switched the event system off: the pointers it was sent through go now.
  if (forgetPointers_) {
    forgetPointers_ = false;
    pointers_.clear();
  }
}

void PointerInputModule::ProcessPointers(EventSystem& eventSystem, const input::Input& in) {
  // While there are touches the mouse is not looked at, so one frame never handles both.
  if (in.TouchCount() > 0) {
    for (const input::Touch& touch : in.Touches()) {
      bool created = false;
      PointerEventData& data = GetPointer(touch.fingerId, created);
      const bool pressed = touch.phase == input::TouchPhase::Began;
      const bool released =
          touch.phase == input::TouchPhase::Ended || touch.phase == input::TouchPhase::Canceled;
      // A new press or a new pointer has no earlier position to measure from. Otherwise a finger
      // going from (150, 150) to (300, 300) gets a delta of (150, 150).
      data.delta = pressed || created ? Vector2() : touch.position - data.position;
      data.position = touch.position;
      Raycast(data);
      ProcessPress(eventSystem, data, pressed, released, true);
      // Checked after each step that runs handlers: once one has switched the system off, the
      // remaining steps and touches are skipped.
      if (forgetPointers_) return;
      if (released) {
        // Copied because `data` lives in the vector being erased from, where elements shift while
        // the predicate is still running.
        const int id = data.pointerId;
        std::erase_if(pointers_, [id](const PointerEventData& p) { return p.pointerId == id; });
        continue;
      }
      HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
      if (forgetPointers_) return;
      ProcessDrag(eventSystem, data);
      if (forgetPointers_) return;
    }
    return;
  }
  if (!in.MousePresent()) return;
  bool created = false;
  PointerEventData& data = GetPointer(kMousePointer, created);
  data.delta = created ? Vector2() : in.MousePosition() - data.position;
  data.position = in.MousePosition();
  Raycast(data);
  ProcessPress(eventSystem, data, in.GetMouseButtonDown(0), in.GetMouseButtonUp(0), false);
  if (forgetPointers_) return;
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
  if (forgetPointers_) return;
  ProcessDrag(eventSystem, data);
}

// Handles the press before the release, so a button that went down and up within one frame still
// gets both.
void PointerInputModule::ProcessPress(EventSystem& eventSystem, PointerEventData& data,
                                      bool pressed, bool released, bool isTouch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject;
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing elsewhere drops the selection (a control selects itself on its own press).
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) !=
        eventSystem.CurrentSelectedGameObject()) {
      eventSystem.SetSelectedGameObject(nullptr);
    }
    // A finger does not hover, so its enter is sent here to come before the down. The mouse gets
    // its enters after this method.
    if (isTouch) HandlePointerExitAndEnter(data, over);
    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy(over, &IPointerDownHandler::OnPointerDown, data);
    // Lets an object that handles clicks but not downs count as pressed, which the release needs
    // for its click.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    // Looked up separately from the press: a button can take the press while a parent takes the
    // drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag) {
      ExecuteEvents::Execute(data.pointerDrag.Get(),
                             &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
    }
  }
  if (released) {
    GameObject* press = data.pointerPress.Get();
    ExecuteEvents::Execute(press, &IPointerUpHandler::OnPointerUp, data);
    // The click handler is looked up again from the object now under the pointer. Releasing over a
    // child of the pressed object can still find it, while releasing elsewhere finds another
    // object or null.
    if (press && data.eligibleForClick &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(over) == press) {
      ExecuteEvents::Execute(press, &IPointerClickHandler::OnPointerClick, data);
    }
    // Cleared after the up and the click, so those handlers can still read the press from the
    // data.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.dragging) {
      ExecuteEvents::Execute(data.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, data);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (isTouch) HandlePointerExitAndEnter(data, nullptr);
  }
}

void PointerInputModule::ProcessDrag(EventSystem& eventSystem, PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  // Without movement this frame no drag event is sent, even in the middle of a drag.
  if (!drag || data.delta.SqrMagnitude() == 0) return;
  if (!data.dragging) {
    const auto threshold = static_cast<float>(eventSystem.PixelDragThreshold());
    // Measured from the press, so slow movement adds up over frames, and compared as squares to
    // avoid a root. With the default threshold of 10, a move of (6, 7) gives 85 and waits; (6, 8)
    // gives 100 and starts the drag.
    if (data.useDragThreshold &&
        (data.pressPosition - data.position).SqrMagnitude() < threshold * threshold) {
      return;
    }
    ExecuteEvents::Execute(drag, &IBeginDragHandler::OnBeginDrag, data);
    data.dragging = true;
  }
  // When another object takes the drag, the pressed one gets its up now and loses its click.
  // Clearing pointerPress keeps the release from sending a second up, and on later drag frames
  // Execute ignores the null.
  if (GameObject* press = data.pointerPress.Get(); press != drag) {
    ExecuteEvents::Execute(press, &IPointerUpHandler::OnPointerUp, data);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute(drag, &IDragHandler::OnDrag, data);
}

// Sends exits from the old object upwards, then enters from the new one upwards, both stopping
// below the common root, so an ancestor of both hears nothing. Moving from an item to its panel
// exits the item only.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  GameObject* old = data.pointerEnter.Get();
  if (old == newEnter) return;
  GameObject* commonRoot = FindCommonRoot(old, newEnter);
  for (Transform* t = old ? &old->GetTransform() : nullptr; t && &t->GetGameObject() != commonRoot;
       t = t->Parent()) {
    ExecuteEvents::Execute(&t->GetGameObject(), &IPointerExitHandler::OnPointerExit, data);
  }
  // Changed between the loops, so a Deactivate called by an enter handler finds the new object and
  // sends its exits.
  data.pointerEnter = newEnter;
  for (Transform* t = newEnter ? &newEnter->GetTransform() : nullptr;
       t && &t->GetGameObject() != commonRoot; t = t->Parent()) {
    ExecuteEvents::Execute(&t->GetGameObject(), &IPointerEnterHandler::OnPointerEnter, data);
  }
}

void PointerInputModule::Deactivate() {
  // Exits go out before the records are dropped, since the record is what tells which objects were
  // entered.
  for (PointerEventData& data : pointers_) HandlePointerExitAndEnter(data, nullptr);
  // Inside a handler the pointer being processed is still in use: it goes once Process returns.
  if (processing_) {
    forgetPointers_ = true;
    return;
  }
  pointers_.clear();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [pointerId](const PointerEventData& p) {
    // pointerEnter is a weak handle, so the answer is false once the object is destroyed, as it is
    // for an id that is not tracked.
    return p.pointerId == pointerId && p.pointerEnter;
  });
}

}  // namespace platform::ui
