/*
 * Fits a 3D box collider to a UI rectangle, once on Awake and again whenever the rectangle's
 * dimensions change.
 */
#include "metagame/helpers/adjust_size_box_collider_3d_with_rect_transform.hpp"

#include "platform/engine/game_object.hpp"

namespace metagame {

void AdjustSizeBoxCollider3DWithRectTransform::Awake() {
  // References that are already set are kept; only empty ones are looked up on the object.
  if (!rectTransform) {
    rectTransform = dynamic_cast<platform::RectTransform*>(&GetGameObject().GetTransform());
  }
  if (!boxCollider) boxCollider = GetGameObject().GetComponent<platform::media::BoxCollider>();
  Fit();
}

void AdjustSizeBoxCollider3DWithRectTransform::Fit() {
  platform::RectTransform* rect = rectTransform.Get();
  platform::media::BoxCollider* collider = boxCollider.Get();
  // Also covers a dimension change that arrives before Awake has filled the references.
  if (rect == nullptr || collider == nullptr) return;
  const platform::Rect area = rect->GetRect();
  const platform::Vector2 pivot = rect->Pivot();
  collider->SetSize({area.width, area.height, 1});
  // Moves the centre from the pivot to the middle of the rectangle: with width 200 and pivot x 0
  // it lies at 100, with pivot x 0.5 at 0.
  collider->SetCenter({area.width * (0.5f - pivot.x), area.height * (0.5f - pivot.y), 0});
}

}  // namespace metagame
