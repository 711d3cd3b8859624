/*
 * Tracks pointer and selection flags and derives from them the one state a control shows. The
 * handlers only record what happened; CurrentSelectionState ranks the flags on each call, so no
 * stored state can go stale.
 */
#include "platform/ui/controls/selectable.hpp"

#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/events/event_system.hpp"
#include "platform/ui/events/pointer_event_data.hpp"

namespace platform::ui {

void Selectable::SetInteractable(bool value) {
  if (interactable == value) return;
  interactable = value;
  if (Graphic* g = targetGraphic.Get()) g->SetVerticesDirty();
}

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  // The first match wins: a control that is both pressed and selected shows Pressed, and one that
  // is not interactable shows Disabled whatever its flags say.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) {
    if (EventSystem* system = EventSystem::Of(GetRuntime()))
      system->SetSelectedGameObject(&GetGameObject());
  }
  // Recorded even while not interactable, so a control that becomes interactable during the press
  // shows Pressed.
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
  (void)eventData;
  pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
  (void)eventData;
  pointerInside_ = false;
}

void Selectable::OnDisable() {
  // Without this reset, a control disabled in mid-press would still count as pressed when enabled
  // again.
  pointerInside_ = false;
  pointerDown_ = false;
  hasSelection_ = false;
}

}  // namespace platform::ui
