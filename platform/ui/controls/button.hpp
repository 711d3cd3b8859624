#pragma once

#include <variant>

#include "platform/core/observable.hpp"
#include "platform/core/reflect.hpp"
#include "platform/ui/controls/selectable.hpp"
#include "platform/ui/events/ui_event.hpp"

namespace platform::ui {

// A control that runs its click listeners when clicked while it is active and interactable
// (canvas groups above included). Subclasses may override the click handler.
class Button : public Selectable, public IPointerClickHandler {
 public:
  using ButtonClickedEvent = UIEvent<>;

  ButtonClickedEvent& OnClick() noexcept { return onClick_; }

  // The clicks as a stream; a subscription ends when disposed or when the button is destroyed.
  Observable<std::monostate> OnClickAsObservable();

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  ButtonClickedEvent onClick_;
};

REFLECT_DERIVED(Button, Selectable);

}  // namespace platform::ui
