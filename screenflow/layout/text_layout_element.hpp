#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/layout/layout_self_fitter.hpp"

namespace screenflow {

// Sizes this rectangle along each fitted axis to the label's preferred size for its current
// text, within the limits.
class TextLayoutElement : public LayoutSelfFitter {
 public:
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  bool HasSource() const override { return bool(text); }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TextLayoutElement>);

  platform::Ref<platform::ui::Text> text;
};

REFLECT_DERIVED(TextLayoutElement, LayoutSelfFitter, text);

}  // namespace screenflow
