#pragma once

#include <vector>

#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"

namespace platform::ui {

// Properties of a rect transform that a layout component sets, as flags.
enum class DrivenTransformProperties : unsigned {
  None = 0,
  AnchoredPositionX = 1u << 0,
  AnchoredPositionY = 1u << 1,
  AnchorMinX = 1u << 2,
  AnchorMinY = 1u << 3,
  AnchorMaxX = 1u << 4,
  AnchorMaxY = 1u << 5,
  SizeDeltaX = 1u << 6,
  SizeDeltaY = 1u << 7,
  PivotX = 1u << 8,
  PivotY = 1u << 9,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
  SizeDelta = SizeDeltaX | SizeDeltaY,
  Pivot = PivotX | PivotY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a,
                                              DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) |
                                                static_cast<unsigned>(b));
}
constexpr bool HasAny(DrivenTransformProperties set, DrivenTransformProperties flags) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flags)) != 0;
}

// A layout component's record of what it drives, so others (and tools) can tell which values
// the layout owns. Cleared at the start of each of the component's layout passes.
class DrivenRectTransformTracker {
 public:
  void Add(const void* driver, RectTransform& rect, DrivenTransformProperties properties);
  void Clear() noexcept { entries_.clear(); }
  // What this tracker drives on `rect`.
  DrivenTransformProperties DrivenProperties(const RectTransform& rect) const;

 private:
  struct Entry {
    const void* driver;
    Ref<RectTransform> rect;
    DrivenTransformProperties properties;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform::ui
