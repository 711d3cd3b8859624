#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/core/graphic.hpp"
#include "platform/ui/events/event_handlers.hpp"

namespace platform::ui {

// The base of the controls a pointer can use: an interactable flag, combined with the canvas
// groups above (a group that is not interactable switches every control under it off), and the
// state the front end draws the control's target graphic in. A control selects itself when it is
// pressed. Subclasses that override a handler or OnEnable/OnDisable call the base.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool Interactable() const noexcept { return interactable; }
  void SetInteractable(bool value);
  // Interactable itself and allowed by the canvas groups above.
  bool IsInteractable() const;

  // The graphic that shows the control's state (the front end tints it).
  Graphic* TargetGraphic() const noexcept { return targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic = graphic; }

  SelectionState CurrentSelectionState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect() override { hasSelection_ = true; }
  void OnDeselect() override { hasSelection_ = false; }
  void OnDisable() override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Selectable>);

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
};

REFLECT(Selectable, interactable, targetGraphic);

}  // namespace platform::ui
