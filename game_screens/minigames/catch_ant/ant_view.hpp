#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.hpp"
#include "platform/core/random.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/media/animation/skeletal_animation.hpp"
#include "platform/media/physics/bounds.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/events/event_handlers.hpp"

namespace game_screens::minigames {

// One ant of the catch-the-ants game: it walks from target to target inside the play area (a
// little past it, where it is gone) and is caught by a pointer going down on it.
class AntView : public platform::Component, public platform::ui::IPointerDownHandler {
 public:
  static constexpr float BoundOffset = 100;
  static constexpr double MoveDuration = 3.0;

  // Runs when the ant is caught.
  std::function<void()> OnCatchAnt;

  platform::RectTransform& Rect() const;
  platform::media::SkeletalAnimation* SkeletonGraphic() const { return skeletonGraphic.Get(); }
  platform::Vector2 TargetPos() const { return targetPos; }

  // The source of the ant's targets (the game's).
  void SetRandom(std::shared_ptr<platform::IRandom> random) { random_ = std::move(random); }
  void InitAnt(float x, float y);
  // Walks to a random target in `area` widened by BoundOffset, then on to the next; an ant that
  // steps outside `area` is destroyed.
  void MoveAround(platform::media::Bounds area);
  void RotateTowards(platform::Vector2 target);

  void OnPointerDown(platform::ui::PointerEventData& eventData) override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<AntView>);

  static bool Outside(platform::Vector2 position, const platform::media::Bounds& area);

  std::string moveAnim;
  platform::Ref<platform::media::SkeletalAnimation> skeletonGraphic;
  platform::Vector2 startPos;
  platform::Vector2 targetPos;
  platform::tween::Tween antTween;
  std::shared_ptr<platform::IRandom> random_;
  bool gone_ = false;  // caught or walked off: waits for its destruction at the frame's end
};
REFLECT(AntView, moveAnim, skeletonGraphic);

}  // namespace game_screens::minigames
