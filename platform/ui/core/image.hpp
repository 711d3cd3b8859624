#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/ui/core/graphic.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/core/sprite_json.hpp"
#include "platform/ui/layout/layout_interfaces.hpp"

namespace platform::ui {

// A graphic that shows a sprite (or a plain tinted rectangle without one). A filled image shows
// only a part of its rectangle, `fillAmount` (0..1) of it along its fill direction. Its preferred
// size is its sprite's size.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };
  // Where a fill starts: the left or bottom edge (0), or the right or top edge (1).
  enum class FillOrigin { Start = 0, End = 1 };

  const std::shared_ptr<const Sprite>& GetSprite() const noexcept { return sprite; }
  void SetSprite(std::shared_ptr<const Sprite> value);
  Type GetType() const noexcept { return type; }
  void SetType(Type value);
  FillMethod GetFillMethod() const noexcept { return fillMethod; }
  void SetFillMethod(FillMethod value);
  FillOrigin GetFillOrigin() const noexcept { return fillOrigin; }
  void SetFillOrigin(FillOrigin value);
  float FillAmount() const noexcept { return fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float value);
  bool PreserveAspect() const noexcept { return preserveAspect; }
  void SetPreserveAspect(bool value);

  // Sizes the rectangle to the sprite's size.
  void SetNativeSize();

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override { return sprite ? sprite->size.x : 0; }
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override { return sprite ? sprite->size.y : 0; }
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

 protected:
  // The filled part of the rectangle, showing the matching part of the sprite.
  void OnPopulateMesh(VertexHelper& mesh) const override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Image>);

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;
  float fillAmount = 1;
  bool preserveAspect = false;
};

REFLECT_DERIVED(Image, Graphic, sprite, type, fillMethod, fillOrigin, fillAmount, preserveAspect);

}  // namespace platform::ui
