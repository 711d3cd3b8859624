#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/material_json.hpp"

namespace platform::media {

// What draws its object with a material. Nothing is drawn headless; the front end reads the
// material's colour.
class Renderer : public Component {
 public:
  const std::shared_ptr<const Material>& GetMaterial() const noexcept { return material; }
  void SetMaterial(std::shared_ptr<const Material> value) noexcept { material = std::move(value); }

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Renderer>);

  // Serialized.
  std::shared_ptr<const Material> material;
};

REFLECT(Renderer, material);

}  // namespace platform::media
