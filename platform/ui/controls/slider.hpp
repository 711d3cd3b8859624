#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/selectable.hpp"
#include "platform/ui/events/ui_event.hpp"

namespace platform::ui {

// A value between a minimum and a maximum (whole numbers when asked), shown by a fill rectangle
// that covers the value's share of its parent along the slider's direction, and a handle placed
// at that share. Values set are clamped to the range.
class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  using SliderEvent = UIEvent<float>;

  float Value() const noexcept { return value; }
  // Tells the listeners when the (clamped) value changes.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value's place in the range, 0..1.
  float NormalizedValue() const;
  void SetNormalizedValue(float v);

  float MinValue() const noexcept { return minValue; }
  void SetMinValue(float v);
  float MaxValue() const noexcept { return maxValue; }
  void SetMaxValue(float v);
  bool WholeNumbers() const noexcept { return wholeNumbers; }
  void SetWholeNumbers(bool v);
  Direction GetDirection() const noexcept { return direction; }
  void SetDirection(Direction d);

  RectTransform* FillRect() const noexcept { return fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const noexcept { return handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);

  SliderEvent& OnValueChanged() noexcept { return onValueChanged_; }

  void OnEnable() override { UpdateVisuals(); }

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Slider>);

  float ClampValue(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  SliderEvent onValueChanged_;
};

REFLECT_DERIVED(Slider, Selectable, fillRect, handleRect, direction, minValue, maxValue,
                wholeNumbers, value);

}  // namespace platform::ui
