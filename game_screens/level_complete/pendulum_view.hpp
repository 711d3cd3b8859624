#pragma once

#include <functional>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"

namespace game_screens::level_complete {

// The swinging pointer of the level-complete screen: it sweeps back and forth between the first
// and the last of its ascending boundaries (degrees about z); N + 1 boundaries make N segments,
// and the segment under the pointer is reported whenever it changes.
class PendulumView : public platform::Component {
 public:
  bool Vacillating() const { return vacillating; }
  // True swings (from where the pointer is), false pauses it where it is.
  void SetVacillating(bool value);
  // The segment under the pointer (a shared boundary belongs to the lower segment), or -1.
  int CurrentLevel() const;
  float MaxAngle() const { return angles.empty() ? 0.0f : angles.back(); }
  float MinAngle() const { return angles.empty() ? 0.0f : angles.front(); }

  std::function<void(int)> OnValueChange;

  void Start() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<PendulumView>);

  void BuildSwing();
  void CheckSegment();

  platform::Ref<platform::RectTransform> pointer;
  std::vector<float> angles;
  bool vacillating = false;
  float cycleDuration = 1.0f;
  int lastValueIndex = -1;
  bool started_ = false;
  platform::tween::Tween sequence;
};
REFLECT(PendulumView, pointer, angles, vacillating, cycleDuration);

}  // namespace game_screens::level_complete
