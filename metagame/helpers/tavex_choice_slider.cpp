/*
 * Drives a slider handle with an endless tween and works out which child of the layout group lies
 * under it. Start makes the tween, LateUpdate compares the index with the last one reported and
 * calls OnChoiceChanged on a difference, and OnDestroy ends the tween. The index is computed
 * afresh from the children on each query, so changes to the row need no notice.
 */
#include "metagame/helpers/tavex_choice_slider.hpp"

#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/layout/layout_interfaces.hpp"

namespace metagame {

void TavexChoiceSlider::Start() {
  platform::ui::Slider* bar = slider.Get();
  if (bar == nullptr) return;
  // The lambdas hold a Ref and test it, since the slider can be destroyed while the tween still
  // runs.
  const platform::Ref<platform::ui::Slider> target(bar);
  tween_ = platform::tween::To([target] { return target ? target->Value() : 0.0f; },
                               [target](float v) {
                                 if (target) target->SetValue(v);
                               },
                               1.0f, speed)
               .SetEase(platform::tween::Ease::Linear)
               .SetLoops(-1, platform::tween::LoopType::Yoyo)
               .SetTarget(*this);
}

void TavexChoiceSlider::OnDestroy() { platform::tween::Kill(*this); }

void TavexChoiceSlider::LateUpdate() {
  if (!OnChoiceChanged) return;
  const int index = GetCurrentChoiceIndex();
  if (index == lastChoiceIndex_) return;
  lastChoiceIndex_ = index;
  OnChoiceChanged(index);
}

int TavexChoiceSlider::GetCurrentChoiceIndex() const {
  const platform::ui::HorizontalLayoutGroup* group = layoutGroup.Get();
  const platform::ui::Slider* bar = slider.Get();
  if (group == nullptr || bar == nullptr) return -1;
  const float spacing = group->Spacing();
  std::vector<float> widths;
  float total = 0;
  for (platform::Transform* child : group->GetTransform().Children()) {
    const auto* layout = child->GetGameObject().GetComponent<platform::ui::ILayoutIgnorer>();
    if (layout != nullptr && layout->IgnoreLayout()) continue;
    const auto* rect = dynamic_cast<const platform::RectTransform*>(child);
    const float width = rect == nullptr ? 0 : rect->GetRect().width;
    widths.push_back(width);
    total += width + static_cast<float>(static_cast<int>(spacing));
  }
  if (total == 0 || widths.empty()) return -1;
  // The gap after the last child is no part of the row. Widths 50 and 150 with spacing 20 give 240
  // - 20 = 220; at 0.5 the target is 110, so 70 falls short and 240 gives index 1.
  const float target = (total - spacing) * bar->Value();
  float accumulated = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    accumulated += widths[i] + spacing;
    if (accumulated >= target) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace metagame
