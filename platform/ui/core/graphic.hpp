#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/ui/core/vertex_helper.hpp"

namespace platform::ui {

class Canvas;

// Something drawn on a canvas over its object's rectangle, in a tint colour; the base of images
// and texts. A graphic that is a raycast target catches pointers on its rectangle (unless a canvas
// group or mask above it says otherwise). It lives on an object with a rect transform.
//
// For drawing, PopulateMesh gives the quads to draw in the rectangle's own space (the plain
// graphic: its whole rectangle in its colour), and Revision() changes whenever they may have
// changed. Subclasses that override OnEnable, OnDisable or OnRectTransformDimensionsChange call
// the base.
class Graphic : public Component {
 public:
  Color GetColor() const noexcept { return color; }
  void SetColor(Color value);
  bool RaycastTarget() const noexcept { return raycastTarget; }
  void SetRaycastTarget(bool value) noexcept { raycastTarget = value; }

  // Null on an object with a plain transform.
  RectTransform* GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }
  // The nearest enabled canvas on this object or above it, or null.
  Canvas* GetCanvas() const;

  // Whether a pointer at `screenPoint` may hit this graphic, as far as the canvas groups and masks
  // above it are concerned (the rectangle test is the raycaster's).
  virtual bool Raycast(Vector2 screenPoint) const;

  void PopulateMesh(VertexHelper& mesh) const;
  std::uint64_t Revision() const noexcept { return revision_; }
  virtual void SetVerticesDirty() { ++revision_; }
  virtual void SetMaterialDirty() { ++revision_; }
  // The material it draws with; null is the default material.
  const std::shared_ptr<const Material>& GetMaterial() const noexcept { return material_; }
  void SetMaterial(std::shared_ptr<const Material> material) {
    material_ = std::move(material);
    SetMaterialDirty();
  }
  // Asks the layout system to lay this graphic's rectangle out again (its preferred size
  // changed).
  void SetLayoutDirty();

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

 protected:
  virtual void OnPopulateMesh(VertexHelper& mesh) const;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Graphic>);

  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  std::uint64_t revision_ = 0;
  std::shared_ptr<const Material> material_;
};

REFLECT(Graphic, color, raycastTarget);

}  // namespace platform::ui
