#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/core/graphic_raycaster.hpp"
#include "platform/ui/events/pointer_input_module.hpp"

namespace platform::ui {

// Routes the player's pointers to the UI, once per frame in its update, from the current input
// (platform::input::Input). Switching it off (SetEnabled(false)) locks UI input: nothing is
// delivered, and the pointers it was tracking get their exits and are forgotten, so a press held
// across the lock never clicks. Raw touches still reach code that reads the input directly.
//
// Of(runtime) is the runtime's event system enabled last; it stays current while switched off,
// so whoever locked input can unlock it, and is replaced when another is enabled or it is
// destroyed. Current() is that of Runtime::Current().
class EventSystem : public Component {
 public:
  static EventSystem* Current() noexcept;
  static EventSystem* Of(const Runtime& runtime) noexcept;

  int PixelDragThreshold() const noexcept { return pixelDragThreshold; }
  void SetPixelDragThreshold(int value) noexcept { pixelDragThreshold = value; }

  // The selected (focused) control's object, or null.
  GameObject* CurrentSelectedGameObject() const noexcept { return selected_.Get(); }
  // Deselects the old object and selects the new one (its select handlers run); null clears.
  void SetSelectedGameObject(GameObject* selected);

  // The pointer (a finger id, or -1 for the mouse) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    GraphicRaycaster::RaycastAll(screenPoint, results);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<EventSystem>);

  int pixelDragThreshold = 10;
  Ref<GameObject> selected_;
  PointerInputModule module_;
  bool selecting_ = false;
};

REFLECT(EventSystem, pixelDragThreshold);

}  // namespace platform::ui
