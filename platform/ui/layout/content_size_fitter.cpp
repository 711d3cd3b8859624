/*
 * Resizes the object's own rectangle in two passes, horizontal then vertical, each recording the
 * driven size in the tracker before writing it. Changes to a fit mode only request a rebuild; the
 * sizes are written when the layout passes run.
 */
#include "platform/ui/layout/content_size_fitter.hpp"

#include "platform/ui/layout/layout_rebuilder.hpp"
#include "platform/ui/layout/layout_utility.hpp"

namespace platform::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
  if (horizontalFit == value) return;
  horizontalFit = value;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
  if (verticalFit == value) return;
  verticalFit = value;
  SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() {
  // Cleared only in the horizontal pass; clearing in the vertical one too would lose the width
  // record just made.
  tracker_.Clear();
  FitAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { FitAlongAxis(1); }

void ContentSizeFitter::FitAlongAxis(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  // Leaving before the tracker entry keeps an unconstrained axis from being reported as driven.
  if (fit == FitMode::Unconstrained || !rect) return;
  tracker_.Add(
      this, *rect,
      axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                             : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(
      axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::OnDisable() {
  tracker_.Clear();
  // Marks directly, because SetDirty does nothing for a component that is not active and enabled.
  LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

void ContentSizeFitter::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

}  // namespace platform::ui
