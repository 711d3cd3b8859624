#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/layout/rect_offset.hpp"

namespace platform::ui {

class ListAdapterBase;

// The settings of a recycling list, set on the adapter in the scene: the content panel the cells
// go in (by default the scroll rect's content), the viewport (by default the scroll rect's), the
// cell template, the size of an item along the list unless changed per item, the spacing between
// items and the padding inside the content.
struct BaseParams {
  enum class Orientation { Vertical, Horizontal };

  virtual ~BaseParams() = default;

  // Fills in the defaults from the adapter's scroll rect, lays the content panel out for the
  // list, and validates and hides the cell template. Runs once, when the adapter starts.
  virtual void InitIfNeeded(ListAdapterBase& adapter);
  // std::invalid_argument when a template has no size along the list (it could never be shown).
  void ValidateTemplateSize(const RectTransform& itemTemplate) const;

  bool IsVertical() const noexcept { return orientation == Orientation::Vertical; }

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  Ref<RectTransform> itemPrefab;
  float defaultItemSize = 100;
  float spacing = 0;
  RectOffset contentPadding;
  Orientation orientation = Orientation::Vertical;
};

REFLECT(BaseParams, content, viewport, itemPrefab, defaultItemSize, spacing, contentPadding,
        orientation);

}  // namespace platform::ui
