#pragma once

#include <functional>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/layout/horizontal_layout_group.hpp"

namespace metagame {

// A slider that sweeps back and forth over a row of choices (the children of a horizontal layout
// group) and reports the choice under its handle, after all other per-frame work.
class TavexChoiceSlider final : public platform::Component {
 public:
  // Called with the new choice index when it changes.
  std::function<void(int)> OnChoiceChanged;

  int ChoiceIndex() const { return GetCurrentChoiceIndex(); }
  void StartSlider() { tween_.Play(); }
  void StopSlider() { tween_.Pause(); }
  void RestartSlider() { tween_.Restart(); }
  // The first child whose accumulated width reaches the handle's share of the row; -1 for none.
  int GetCurrentChoiceIndex() const;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexChoiceSlider>);

  platform::Ref<platform::ui::Slider> slider;
  platform::Ref<platform::ui::HorizontalLayoutGroup> layoutGroup;
  // Seconds for one sweep.
  float speed = 1;
  int lastChoiceIndex_ = -1;
  platform::tween::Tween tween_;
};
REFLECT(TavexChoiceSlider, slider, layoutGroup, speed);

}  // namespace metagame
