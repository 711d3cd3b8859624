#pragma once

#include <memory>
#include <utility>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/material.hpp"

namespace platform::media {

// What draws an object of the world: the material it shows (none until one is given). The
// desktop front end draws the object in the material's main colour.
class Renderer : public Component {
 public:
  const std::shared_ptr<const Material>& SharedMaterial() const noexcept { return material_; }
  void SetSharedMaterial(std::shared_ptr<const Material> material) {
    material_ = std::move(material);
  }

 private:
  std::shared_ptr<const Material> material_;
};
REFLECT(Renderer);

}  // namespace platform::media
