#pragma once

#include "platform/core/reflect.hpp"
#include "platform/ui/core/graphic.hpp"

namespace screenflow {

// An invisible touch target: a graphic that draws nothing but catches touches on its rectangle.
class NonDrawingGraphic : public platform::ui::Graphic {
 public:
  void SetMaterialDirty() override {}
  void SetVerticesDirty() override {}

 protected:
  void OnPopulateMesh(platform::ui::VertexHelper& mesh) const override { mesh.Clear(); }
};

REFLECT_DERIVED(NonDrawingGraphic, platform::ui::Graphic);

}  // namespace screenflow
