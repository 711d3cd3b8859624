/*
 * Walks one ant by chained tweens: MoveAround picks a target, turns the ant and starts a move
 * whose completion calls MoveAround again. A tap and a step outside the area both end the ant, and
 * gone_ lets just the first of them act. SetRandom and InitAnt must come before MoveAround, which
 * draws from random_ and starts at the current position.
 */
#include "game_screens/minigames/catch_ant/ant_view.hpp"

#include <cmath>
#include <numbers>

#include "platform/engine/engine.hpp"

namespace game_screens::minigames {

platform::RectTransform& AntView::Rect() const {
  return static_cast<platform::RectTransform&>(GetTransform());
}

void AntView::InitAnt(float x, float y) {
  Rect().SetLocalScale(platform::Vector3::One());
  Rect().SetAnchoredPosition({x, y});
}

void AntView::MoveAround(platform::media::Bounds area) {
  if (gone_) return;
  antTween.Kill();
  if (auto* skeleton = SkeletonGraphic()) skeleton->SetAnimation(0, moveAnim, true);
  startPos = Rect().AnchoredPosition();
  // With centre 0 and extent 400, x targets run from -500 to 500, so some walks lead out of the
  // area.
  const float left = area.center.x - area.extents.x - BoundOffset;
  const float right = area.center.x + area.extents.x + BoundOffset;
  const float bottom = area.center.y - area.extents.y - BoundOffset;
  const float top = area.center.y + area.extents.y + BoundOffset;
  targetPos = {random_->Range(left, right), random_->Range(bottom, top)};
  RotateTowards(targetPos);
  platform::RectTransform& rect = Rect();
  antTween = platform::tween::To([&rect] { return rect.AnchoredPosition(); },
                                 [&rect](platform::Vector2 p) { rect.SetAnchoredPosition(p); },
                                 targetPos, MoveDuration)
                 .SetEase(platform::tween::Ease::Linear)
                 .SetTarget(*this);
  antTween
      .OnUpdate([this, area] {
        if (gone_ || !Outside(Rect().AnchoredPosition(), area)) return;
        gone_ = true;
        platform::Destroy(&GetGameObject());
        antTween.Kill();
      })
      .OnComplete([this, area] { MoveAround(area); });
}

void AntView::RotateTowards(platform::Vector2 target) {
  platform::Vector2 direction = target - Rect().AnchoredPosition();
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // A target on the ant's own spot has no direction; the zero vector avoids a division by zero,
  // and the angle becomes -90.
  direction = length <= 0.00001f ? platform::Vector2{} : direction / length;
  // Rotation 0 faces up: a target straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
  const float angle =
      std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
  platform::RectTransform& rect = Rect();
  platform::tween::Rotate([&rect] { return rect.LocalRotation(); },
                          [&rect](platform::Quaternion q) { rect.SetLocalRotation(q); },
                          {0, 0, angle}, 0.5, platform::tween::RotateMode::Fast)
      .SetEase(platform::tween::Ease::OutSine)
      .SetTarget(*this);
}

void AntView::OnPointerDown(platform::ui::PointerEventData&) {
  if (gone_) return;
  // Set before the callback, so a second press before the object goes is not counted.
  gone_ = true;
  antTween.Kill();
  if (OnCatchAnt) OnCatchAnt();
  platform::Destroy(&GetGameObject());
}

// The comparisons are strict because ants start exactly on an edge: with extent 400, x = 400 is
// still inside.
bool AntView::Outside(platform::Vector2 position, const platform::media::Bounds& area) {
  return position.x < area.center.x - area.extents.x ||
         position.x > area.center.x + area.extents.x ||
         position.y < area.center.y - area.extents.y || position.y > area.center.y + area.extents.y;
}

}  // namespace game_screens::minigames
