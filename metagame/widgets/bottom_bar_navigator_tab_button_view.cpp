/*
 * Switches a tab between lit and unlit by starting tweens whose end values follow from isActive.
 * Callers change the flag first and then call SetAnimation, which reads it.
 */
#include "metagame/widgets/bottom_bar_navigator_tab_button_view.hpp"

#include "platform/tween/transform_tweens.hpp"

namespace metagame {
namespace {

constexpr double kTime = 0.3;

}  // namespace

void BottomBarNavigatorTabButtonView::Init() {
  if (isActive) {
    isActive = false;
    SetAnimation();
  }
  // An unlit tab starts no tween above, so its name has to be hidden here.
  if (TabName) TabName->GetTransform().SetLocalScale(platform::Vector3::Zero());
}

void BottomBarNavigatorTabButtonView::SetActive(bool active) {
  if (active == isActive) return;
  isActive = active;
  SetAnimation();
}

void BottomBarNavigatorTabButtonView::SetAnimation() {
  using platform::tween::Ease;
  if (TabIcon) {
    auto& icon = static_cast<platform::RectTransform&>(TabIcon->GetTransform());
    const Ease ease = isActive ? Ease::OutBounce : Ease::InBack;
    // Lighting the tab lifts the icon by 70 units, from -100 to -30.
    platform::tween::AnchoredYTo(icon, isActive ? -30.0f : -100.0f, kTime)
        .SetEase(ease)
        .SetUpdate(true);
    platform::tween::LocalScaleTo(icon, isActive ? 1.3f : 1.0f, kTime)
        .SetEase(ease)
        .SetUpdate(true);
  }
  if (TabName) {
    platform::tween::LocalScaleTo(TabName->GetTransform(), isActive ? 1.0f : 0.0f, kTime)
        .SetEase(isActive ? Ease::OutBack : Ease::InBack)
        .SetUpdate(true);
  }
}

void BottomBarNavigatorTabButtonView::ActivateLockButton(bool isActivate) {
  if (!lockObj) return;
  lockObj->SetActive(isActivate);
  // Unlocking passes null to take the grey material off again; with no grey material set, the
  // icon's own is left alone.
  if (grayScaleMat && TabIcon) TabIcon->SetMaterial(isActivate ? grayScaleMat : nullptr);
}

}  // namespace metagame
