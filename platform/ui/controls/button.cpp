/*
 * Turns left clicks on an active, interactable button into calls of the onClick_ listeners, and
 * offers the same clicks as a stream. Each subscription adds one listener and removes it when
 * disposed; it refers to the button through a Ref, which both steps check because the button may
 * be gone by then.
 */
#include "platform/ui/controls/button.hpp"

#include <memory>

#include "platform/engine/ref.hpp"
#include "platform/ui/events/pointer_event_data.hpp"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

Observable<std::monostate> Button::OnClickAsObservable() {
  return Observable<std::monostate>(
      [button = Ref<Button>(this)](Observable<std::monostate>::Observer onNext) {
        Button* target = button.Get();
        if (!target) return Disposable();
        // The listener's token is the observer's own address, kept alive by the subscription.
        auto observer = std::make_shared<Observable<std::monostate>::Observer>(std::move(onNext));
        target->onClick_.AddListener(observer.get(), [observer] { (*observer)(std::monostate{}); });
        return Disposable([button, observer] {
          if (Button* b = button.Get()) b->onClick_.RemoveListener(observer.get());
        });
      });
}

}  // namespace platform::ui
