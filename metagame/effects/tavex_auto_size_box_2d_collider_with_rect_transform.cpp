/*
 * Copies the width and height of the object's UI rectangle into its 2D box collider, looking both
 * up at each call.
 */
#include "metagame/effects/tavex_auto_size_box_2d_collider_with_rect_transform.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/media/physics/box_collider_2d.hpp"

namespace metagame {

void TavexAutoSizeBox2DColliderWithRectTransform::Fit() {
  auto* rect = dynamic_cast<platform::RectTransform*>(&GetTransform());
  auto* collider = GetComponent<platform::media::BoxCollider2D>();
  // Without a rect transform or a collider, nothing changes.
  if (rect == nullptr || collider == nullptr) return;
  const platform::Rect area = rect->GetRect();
  collider->SetSize({area.width, area.height});
}

}  // namespace metagame
