#include "game_screens/level_complete/pendulum_view.hpp"

#include <cmath>

namespace game_screens::level_complete {

void PendulumView::Start() {
  started_ = true;
  if (pointer) pointer->SetEulerAngles({0, 0, MaxAngle()});
  if (vacillating) BuildSwing();
}

void PendulumView::SetVacillating(bool value) {
  vacillating = value;
  if (!value) {
    sequence.Pause();
    return;
  }
  // A swing that was not built when the pendulum started (its flag was off then) is built now.
  if (!sequence.IsActive()) {
    if (started_) BuildSwing();
    return;
  }
  sequence.Play();
}

void PendulumView::BuildSwing() {
  if (!pointer) return;
  platform::RectTransform* target = pointer.Get();
  // The angle itself runs from one end to the other, so the pointer never takes a short cut.
  sequence = platform::tween::Virtual(MaxAngle(), MinAngle(), cycleDuration,
                                      [target](float z) {
                                        target->SetLocalEulerAngles({0, 0, z});
                                      })
                 .SetEase(platform::tween::Ease::Linear)
                 .SetLoops(-1, platform::tween::LoopType::Yoyo)
                 .SetTarget(*pointer)
                 .OnUpdate([this] { CheckSegment(); });
  sequence.Play();
}

void PendulumView::CheckSegment() {
  const int level = CurrentLevel();
  if (level == lastValueIndex) return;
  if (OnValueChange) OnValueChange(level);
  lastValueIndex = level;
}

int PendulumView::CurrentLevel() const {
  if (!pointer) return -1;
  // The angle read back from the rotation carries float noise: a thousandth of a degree keeps a
  // pointer set on a boundary on that boundary.
  float z = std::round(std::fmod(pointer->EulerAngles().z, 360.0f) * 1000.0f) / 1000.0f;
  if (z < 0) z += 360.0f;
  if (z >= 360.0f) z -= 360.0f;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i] <= z && z <= angles[i + 1]) return static_cast<int>(i);
    if (angles[i] + 360 <= z && z <= angles[i + 1] + 360) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace game_screens::level_complete
