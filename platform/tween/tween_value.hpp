#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/math.hpp"
#include "platform/tween/tween_core.hpp"

namespace platform::tween::detail {

// start + change x fraction for the value types a tween can drive. Fractions beyond 0..1 (back,
// elastic) extrapolate. Whole numbers round half to even.
inline float Interpolate(float start, float change, double f) {
  return start + change * static_cast<float>(f);
}
inline double Interpolate(double start, double change, double f) { return start + change * f; }
inline int Interpolate(int start, int change, double f) {
  return static_cast<int>(std::nearbyint(start + change * f));
}
template <class V>
V Interpolate(const V& start, const V& change, double f) {
  return start + change * static_cast<float>(f);
}

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, int> ||
    std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
    std::same_as<T, Color>;

// A tween of one value through a getter and a setter. The start value is read when the tween
// starts (after its delay); a relative end value is added to it then.
template <TweenValue T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration,
             Ease ease, std::int64_t createdFrame)
      : TweenCore(duration, ease, createdFrame),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(end) {}

  void ReleaseCallbacks() override {
    getter_ = nullptr;
    setter_ = nullptr;
    TweenCore::ReleaseCallbacks();
  }

 protected:
  void Startup() override {
    start_ = getter_();
    change_ = relative ? end_ : static_cast<T>(end_ - start_);
  }
  void Render(std::int64_t, double, std::int64_t cycle, double position) override {
    setter_(Interpolate(start_, change_, EasedAt(cycle, position) + Increments(cycle)));
  }
  void Rewind() override { setter_(start_); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_;
  T start_{};
  T change_{};
};

}  // namespace platform::tween::detail
