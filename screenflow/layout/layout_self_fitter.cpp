/*
 * Shared machinery for components that fit their own rectangle. Enabling, disabling and dimension
 * changes mark the rectangle for a layout rebuild; the rebuild calls the subclass's layout
 * methods, which set the size through Drive.
 */
#include "screenflow/layout/layout_self_fitter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/awaitables.hpp"
#include "platform/core/frame_phase.hpp"
#include "platform/ui/core/canvas_update_registry.hpp"
#include "platform/ui/layout/layout_rebuilder.hpp"

namespace screenflow {

float LayoutSelfFitter::Clamp(float v, float min, float max) {
  // The minimum is tested first, so it wins over a smaller maximum: 80 with limits 100 and 50
  // gives 100.
  if (v < min) return min;
  if (max > 0 && v > max) return max;
  return v;
}

bool LayoutSelfFitter::Approximately(float a, float b) {
  // The tiny floor keeps the tolerance above zero when both values are 0, which the strict
  // comparison needs to call them equal.
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(a - b) < tolerance;
}

platform::RectTransform* LayoutSelfFitter::rectTransform() {
  if (m_Rect == nullptr) m_Rect = dynamic_cast<platform::RectTransform*>(&GetTransform());
  return m_Rect;
}

void LayoutSelfFitter::OnEnable() {
  // Evaluated on enabling; the layout methods rely on it before dereferencing the source or the
  // rectangle.
  isValid = HasSource() && rectTransform() != nullptr;
  SetDirty();
}

void LayoutSelfFitter::OnDisable() {
  m_Tracker.Clear();
  if (platform::RectTransform* rect = rectTransform()) {
    platform::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  }
}

void LayoutSelfFitter::SetDirty() {
  platform::RectTransform* rect = rectTransform();
  if (!IsActiveAndEnabled() || rect == nullptr) return;
  if (platform::ui::CanvasUpdateRegistry::IsRebuildingLayout()) {
    // A rectangle is not marked in the middle of a running rebuild; the request waits for the
    // frame's last phase.
    MarkAtEndOfFrame().Forget();
  } else {
    platform::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  }
}

platform::Task<> LayoutSelfFitter::MarkAtEndOfFrame() {
  // The token ends the wait if the component is destroyed first, so the code below does not run on
  // a dead object.
  co_await platform::Yield(platform::FramePhase::Last, GetCancellationTokenOnDestroy());
  if (platform::RectTransform* rect = rectTransform()) {
    platform::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  }
}

void LayoutSelfFitter::Drive(platform::RectTransform::Axis axis, float size) {
  // Dereferenced unchecked: callers must have tested isValid, which implies a rectangle.
  platform::RectTransform& rect = *rectTransform();
  m_Tracker.Add(this, rect,
                axis == platform::RectTransform::Axis::Horizontal
                    ? platform::ui::DrivenTransformProperties::SizeDeltaX
                    : platform::ui::DrivenTransformProperties::SizeDeltaY);
  rect.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace screenflow
