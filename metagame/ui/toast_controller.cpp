/*
 * Shows a message by moving one reused object under the chosen anchor and tweening its local
 * height. Each call first hides the object and kills its running tween, so a single tween moves it
 * and later hides it.
 */
#include "metagame/ui/toast_controller.hpp"

#include <exception>

#include "platform/tween/tween.hpp"

namespace metagame {

void ToastController::ShowToast(const std::string& message, float offsetX, float offsetY,
                                ToastPosition position) {
  try {
    platform::GameObject& toast = *toastObj;
    toast.SetActive(false);
    // Left running, the earlier tween would go on writing the height and hide the new message at
    // its own end.
    platform::tween::Kill(toast);
    platform::GameObject* parent = GetParentObj(position);
    if (parent == nullptr) return;
    platform::Transform& transform = toast.GetTransform();
    transform.SetParent(&parent->GetTransform(), false);
    transform.SetLocalPosition({offsetX, offsetY, 0});
    txtToast->SetText(message);
    toast.SetActive(true);
    const platform::Ref<platform::GameObject> object(toast);
    // The height runs from offsetY to 100, not by 100: an offset of 20 rises 80 units.
    platform::tween::To([object] { return object->GetTransform().LocalPosition().y; },
                        [object](float y) {
                          platform::Transform& t = object->GetTransform();
                          platform::Vector3 p = t.LocalPosition();
                          p.y = y;
                          t.SetLocalPosition(p);
                        },
                        100.0f, 1.0)
        .SetUpdate(true)
        .SetTarget(toast)
        .OnComplete([object] {
          // The tween outlives this call, so the reference is tested before the object is hidden.
          if (object) object->SetActive(false);
        });
  } catch (const std::exception&) {
    // Swallowed by design: a toast is a hint, never worth failing the caller's flow for.
  }
}

platform::GameObject* ToastController::GetParentObj(ToastPosition position) const {
  switch (position) {
    case ToastPosition::Top:
      return topObj.Get();
    case ToastPosition::Center:
      return centerObj.Get();
    default:
      return bottomObj.Get();
  }
}

}  // namespace metagame
