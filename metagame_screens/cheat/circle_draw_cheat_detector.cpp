/*
 * Recognises circles drawn with the primary pointer. Each polled frame of a held press adds one
 * world-space point and tests the whole path so far; a path that passes is dropped and counted,
 * and the third one completes the gesture. The state lasts for one stroke, since a new press
 * clears both the points and the count.
 */
#include "metagame_screens/cheat/circle_draw_cheat_detector.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input/input.hpp"
#include "platform/media/camera/camera.hpp"

namespace metagame_screens {

namespace {
float Length(platform::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

bool CircleDrawCheatDetector::Check() {
  const platform::input::Input& input = platform::input::Input::Current();
  if (input.GetMouseButtonDown(0)) {
    isDrawing = true;
    points.clear();
    circleCount = 0;
  }
  const platform::media::Camera* camera = platform::media::Camera::Main();
  if (isDrawing && input.GetMouseButton(0) && camera != nullptr) {
    const platform::Vector2 screen = input.MousePosition();
    const platform::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    points.push_back({world.x, world.y});
    if (points.size() >= 4 && CheckCircleCompletion(points)) {
      ++circleCount;
      // The next circle starts from an empty path; otherwise the same points would pass again on
      // the next frame.
      points.clear();
      if (circleCount >= 3) {
        // Holding on after the third circle adds no more points, so the gesture cannot fire again
        // before a new press.
        isDrawing = false;
        return true;
      }
    }
  }
  if (input.GetMouseButtonUp(0)) isDrawing = false;
  return false;
}

bool CircleDrawCheatDetector::CheckCircleCompletion(const std::vector<platform::Vector2>& points) {
  const int n = static_cast<int>(points.size());
  if (n < 3) return false;
  platform::Vector2 centre{0, 0};
  for (const platform::Vector2& p : points) centre = {centre.x + p.x, centre.y + p.y};
  centre = {centre.x / static_cast<float>(n), centre.y / static_cast<float>(n)};
  const auto fromCentre = [&centre](platform::Vector2 p) {
    return platform::Vector2{p.x - centre.x, p.y - centre.y};
  };
  const float r0 = Length(fromCentre(points[0]));
  if (r0 < kMinimumRadius) return false;
  float turning = 0;
  float radiusError = 0;
  for (int i = 1; i < n; ++i) {
    const platform::Vector2 a = fromCentre(points[i]);
    const platform::Vector2 b = fromCentre(points[(i + n - 1) % n]);
    const float lengths = Length(a) * Length(b);
    float angle = 0;
    if (lengths >= 1e-15f) {
      // Rounding can push the cosine just past 1 or -1, where acos gives NaN, hence the clamp. The
      // factor turns radians into degrees.
      angle = std::acos(std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f)) * 57.29578f;
    }
    // Turns are summed without sign, so both drawing directions count.
    turning += std::fabs(angle);
    radiusError += std::fabs(Length(a) - r0);
  }
  // The limit grows with the path: 40 points may differ from the first point's radius by just
  // under 200 in total.
  if (radiusError >= 5.0f * static_cast<float>(n)) return false;
  const platform::Vector2 gap{points[n - 1].x - points[0].x, points[n - 1].y - points[0].y};
  return Length(gap) < 5 && turning / 360 > 0.8f;
}

}  // namespace metagame_screens
