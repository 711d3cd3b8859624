#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/core/canvas_raycast_filter.hpp"

namespace platform::ui {

// The alpha and input switches of a whole subtree. Groups nest: the alpha a graphic is drawn
// with is the product of the enabled groups above it, and a subtree is interactable (and blocks
// pointers) only when every enabled group above it is, up to a group that ignores its parents.
// A group that does not block raycasts lets pointers through its graphics to whatever lies
// beneath.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
 public:
  float Alpha() const noexcept { return alpha; }
  // Clamped to 0..1.
  void SetAlpha(float value);
  bool Interactable() const noexcept { return interactable; }
  void SetInteractable(bool value) noexcept { interactable = value; }
  bool BlocksRaycasts() const noexcept { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) noexcept { blocksRaycasts = value; }
  bool IgnoreParentGroups() const noexcept { return ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value) noexcept { ignoreParentGroups = value; }

  bool IsRaycastLocationValid(Vector2 screenPoint) const override;

  // The combined alpha of the groups on `object` and above it.
  static float GroupAlpha(const GameObject& object);
  // Whether the groups on `object` and above it let its controls be used.
  static bool AllowsInteraction(const GameObject& object);

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<CanvasGroup>);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

REFLECT(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups);

}  // namespace platform::ui
