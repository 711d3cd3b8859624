/*
 * Turns a sprite and its fill settings into at most one quad. The setters mark the vertices dirty,
 * and OnPopulateMesh later fits the rectangle to the sprite's aspect, then cuts rectangle and
 * texture coordinates by the same fraction.
 */
#include "platform/ui/core/image.hpp"

#include <algorithm>

namespace platform::ui {
namespace {

// The largest rectangle of the sprite's aspect centred in `rect`.
Rect FitAspect(Rect rect, Vector2 size) {
  // Avoids dividing by zero; a sprite of unknown size fills the whole rectangle.
  if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float aspect = size.x / size.y;
  // The rectangle is too wide. A 64x64 sprite in a 200x100 rectangle has aspect 1 against 2, so
  // the result is 100 wide and moves right by 50.
  if (rect.width / rect.height > aspect) {
    const float w = rect.height * aspect;
    return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
  }
  const float h = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
  // Compares pointers, not contents. A new sprite also marks the layout, since the preferred size
  // comes from it.
  if (sprite == value) return;
  sprite = std::move(value);
  SetVerticesDirty();
  SetLayoutDirty();
}

void Image::SetType(Type value) {
  type = value;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
  fillMethod = value;
  SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin value) {
  fillOrigin = value;
  SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
  // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == fillAmount) return;
  fillAmount = value;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  preserveAspect = value;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!sprite || !rect) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->size.x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->size.y);
}

void Image::OnPopulateMesh(VertexHelper& mesh) const {
  const RectTransform* rectTransform = GetRectTransform();
  if (!rectTransform) return;
  Rect rect = rectTransform->GetRect();
  // Fitted before the fill, so the fill amount is a share of the fitted picture, not of the full
  // rectangle.
  if (preserveAspect && sprite) rect = FitAspect(rect, sprite->size);
  Rect uv{0, 0, 1, 1};
  if (type == Type::Filled) {
    if (fillAmount <= 0) return;
    const bool fromEnd = fillOrigin == FillOrigin::End;
    if (fillMethod == FillMethod::Horizontal) {
      const float w = rect.width * fillAmount;
      // With width 200 and amount 0.25 from the end, w is 50, x moves by 150 and the texture range
      // starts at 0.75, so the visible part keeps its scale.
      if (fromEnd) rect.x += rect.width - w;
      rect.width = w;
      uv = {fromEnd ? 1 - fillAmount : 0, 0, fillAmount, 1};
    } else {
      const float h = rect.height * fillAmount;
      if (fromEnd) rect.y += rect.height - h;
      rect.height = h;
      uv = {0, fromEnd ? 1 - fillAmount : 0, 1, fillAmount};
    }
  }
  mesh.AddQuad({rect, GetColor(), uv});
}

}  // namespace platform::ui
