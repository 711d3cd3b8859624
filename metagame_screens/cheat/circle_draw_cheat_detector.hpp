#pragma once

#include <vector>

#include "metagame_screens/cheat/i_cheat_detector.hpp"
#include "platform/core/math.hpp"

namespace metagame_screens {

// Three circles drawn in one stroke of the primary pointer, in the main camera's world units;
// lifting the pointer starts the count again.
class CircleDrawCheatDetector final : public ICheatDetector {
 public:
  // A circle needs at least this radius: a finger held still with a pixel of jitter turns
  // around its own points' centre too, and must not open the panel.
  static constexpr float kMinimumRadius = 1.0f;

  bool Check() override;
  // Closed (the last point within 5 units of the first), round (a radius error below 5 per
  // point) and turning more than 288 degrees around the points' centre, at least kMinimumRadius
  // from it.
  static bool CheckCircleCompletion(const std::vector<platform::Vector2>& points);

 private:
  std::vector<platform::Vector2> points;
  int circleCount = 0;
  bool isDrawing = false;
};

}  // namespace metagame_screens
