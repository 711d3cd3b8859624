/*
 * Flips on a left click and enables its check graphic to match; Set ignores an unchanged state and
 * updates the graphic before it tells the listeners.
 */
#include "platform/ui/controls/toggle.hpp"

#include "platform/ui/events/pointer_event_data.hpp"

namespace platform::ui {

void Toggle::SetCheckGraphic(Graphic* value) {
  graphic = value;
  ShowState();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn == value) return;
  isOn = value;
  ShowState();
  if (notify) onValueChanged_.Invoke(isOn);
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

}  // namespace platform::ui
