/*
 * Prepares a list's content panel and cell template, throwing when a needed part is absent or the
 * template has no length.
 */
#include "platform/ui/recycling/base_params.hpp"

#include <stdexcept>

#include "platform/ui/controls/scroll_rect.hpp"
#include "platform/ui/recycling/list_adapter_base.hpp"

namespace platform::ui {

void BaseParams::InitIfNeeded(ListAdapterBase& adapter) {
  if (const ScrollRect* scroll = adapter.GetComponent<ScrollRect>()) {
    // References already set in the scene take precedence over the scroll rect's.
    if (!content) content = scroll->Content();
    if (!viewport) viewport = scroll->ViewRect();
  }
  if (!content || !viewport) {
    throw std::invalid_argument("The list '" + adapter.Name() + "' has no content or viewport");
  }
  // Stretched across the list, anchored at its start edge (top, or left).
  RectTransform& c = *content;
  if (IsVertical()) {
    c.SetAnchorMin({0, 1});
    c.SetAnchorMax({1, 1});
    c.SetPivot({0.5f, 1});
    // With anchors spread across the width, a size delta of 0 means exactly the parent's width;
    // the length along the list is kept.
    c.SetSizeDelta({0, c.SizeDelta().y});
  } else {
    c.SetAnchorMin({0, 0});
    c.SetAnchorMax({0, 1});
    c.SetPivot({0, 0.5f});
    c.SetSizeDelta({c.SizeDelta().x, 0});
  }
  c.SetAnchoredPosition({0, 0});
  if (RectTransform* t = itemPrefab.Get()) {
    // Validation comes first, so a rejected template is left active.
    ValidateTemplateSize(*t);
    t->GetGameObject().SetActive(false);
  }
}

void BaseParams::ValidateTemplateSize(const RectTransform& itemTemplate) const {
  const Vector2 size = itemTemplate.GetRect().Size();
  if ((IsVertical() ? size.y : size.x) <= 0) {
    throw std::invalid_argument("The cell template '" + itemTemplate.Name() + "' has no " +
                                (IsVertical() ? "height" : "width"));
  }
}

}  // namespace platform::ui
