#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/layout/layout_group.hpp"
#include "screenflow/layout/layout_self_fitter.hpp"

namespace screenflow {

// Along each fitted axis, grows or shrinks this rectangle by the amount by which the layout
// group's preferred size exceeds the target rectangle's current size, within the limits. Needs
// both `target` and `targetRectTransform`.
class FollowLayoutElementPreferredSize : public LayoutSelfFitter {
 public:
  platform::RectTransform* TargetRectTransform() const { return targetRectTransform.Get(); }

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void OnTransformChildrenChanged() override { SetDirty(); }

 protected:
  bool HasSource() const override { return bool(target); }

 private:
  friend constexpr auto PlatformReflectFields(
      platform::ReflectTag<FollowLayoutElementPreferredSize>);

  platform::Ref<platform::ui::LayoutGroup> target;
  platform::Ref<platform::RectTransform> targetRectTransform;
};

REFLECT_DERIVED(FollowLayoutElementPreferredSize, LayoutSelfFitter, target, targetRectTransform);

}  // namespace screenflow
