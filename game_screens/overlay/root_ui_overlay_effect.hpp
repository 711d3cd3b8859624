/*
 * Hands out the rectangles for dialogs, effects and transitions. Awake replaces an unset dialog or
 * effect rectangle, so those getters give the fallback only after it has run.
 */
#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::overlay {

// Rectangles for dialog and effect layers; the unset ones fall back to the component's own.
class RootUIOverlayEffect : public platform::Component {
 public:
  platform::RectTransform* ShowDialog() const { return showDialog.Get(); }
  platform::RectTransform* ShowVfx() const { return showVfx.Get(); }
  // Awake gives this one no fallback, so it stays null when unset.
  platform::RectTransform* TransitionRect() const { return transitionRect.Get(); }

  void Awake() override {
    // Null if the object has a plain transform; an unset rectangle then stays null.
    auto* own = dynamic_cast<platform::RectTransform*>(&GetTransform());
    if (!showDialog) showDialog = own;
    if (!showVfx) showVfx = own;
  }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<RootUIOverlayEffect>);

  platform::Ref<platform::RectTransform> showDialog;
  platform::Ref<platform::RectTransform> showVfx;
  platform::Ref<platform::RectTransform> transitionRect;
};
REFLECT(RootUIOverlayEffect, showDialog, showVfx, transitionRect);

}  // namespace game_screens::overlay
