/*
 * Lays an unseen button over a parent's whole area and runs the caller's action when it is
 * pressed. The button is looked up by name under the parent and built when none is found, then
 * switched on and given the action as its one listener.
 */
#include "game_screens/running/invisible_background.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"

namespace game_screens::running {

void InvisibleBackground::SetupInvisibleBg(platform::Transform& parent,
                                           std::function<void()> closeAction) {
  platform::ui::Button* button = nullptr;
  // Each popup opening sets the background up again: one object serves them all.
  if (platform::Transform* existing = parent.Find(InvisibleBgName)) {
    button = existing->GetGameObject().GetComponent<platform::ui::Button>();
  }
  if (button == nullptr) {
    platform::GameObject& background = GetGameObject().GetEngine().CreateGameObject(
        InvisibleBgName, nullptr, platform::TransformKind::Rect);
    auto& image = background.AddComponent<platform::ui::Image>();
    // Alpha 0 hides the image while its object stays active.
    image.SetColor(platform::Color{1, 1, 1, 0});
    button = &background.AddComponent<platform::ui::Button>();
    auto& rect = static_cast<platform::RectTransform&>(background.GetTransform());
    rect.SetParent(&parent, false);
    // Anchors on opposite corners with zero offsets keep the rectangle equal to the parent's,
    // whatever its size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
  }
  button->GetGameObject().SetActive(true);
  // A reused button still carries the earlier call's action, and a press would run both.
  button->OnClick().RemoveAllListeners();
  button->OnClick().AddListener(std::move(closeAction));
}

}  // namespace game_screens::running
