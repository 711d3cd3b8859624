/*
 * Keeps one entry per Add call without merging, and combines the flags of matching entries on
 * query: SizeDeltaX (64) and SizeDeltaY (128) added separately for one rect give 192.
 */
#include "platform/ui/layout/driven_rect_transform_tracker.hpp"

namespace platform::ui {

void DrivenRectTransformTracker::Add(const void* driver, RectTransform& rect,
                                     DrivenTransformProperties properties) {
  entries_.push_back(Entry{driver, Ref<RectTransform>(rect), properties});
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenProperties(
    const RectTransform& rect) const {
  DrivenTransformProperties all = DrivenTransformProperties::None;
  for (const Entry& e : entries_) {
    if (e.rect.Get() == &rect) all = all | e.properties;
  }
  return all;
}

}  // namespace platform::ui
