#pragma once

#include <memory>

#include "platform/core/json.hpp"
#include "platform/engine/material.hpp"

// A material in prefab and scene files: its asset key as text, null for none. While the current
// engine finds materials by key (the app points it at the keyed catalogue), a key gives the
// catalogue's material and a key it does not hold is an error; otherwise the key is the
// material's name, with a white main colour.
template <>
struct platform::JsonAdapter<std::shared_ptr<const platform::Material>> {
  static Json Write(const std::shared_ptr<const Material>& material);
  static void Read(const Json& in, std::shared_ptr<const Material>& material);
};
