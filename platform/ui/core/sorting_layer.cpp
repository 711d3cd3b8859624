/*
 * Holds one ordered list of layer names for the whole process and turns a name into its index.
 */
#include "platform/ui/core/sorting_layer.hpp"

#include <algorithm>

namespace platform::ui {
namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default", "UI"};
  return layers;
}

}  // namespace

// The span views the live list, so it must not be kept across SetLayers.
std::span<const std::string> SortingLayer::Names() { return Layers(); }

bool SortingLayer::Exists(std::string_view name) {
  const auto& layers = Layers();
  return std::find(layers.begin(), layers.end(), name) != layers.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& layers = Layers();
  const auto it = std::find(layers.begin(), layers.end(), name);
  // With the starting list "UI" gives 1, while "Default" and an unknown name both give 0; Exists
  // tells those apart.
  return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

void SortingLayer::SetLayers(std::vector<std::string> names) {
  // Keeps the list from being empty, so value 0 has a layer behind it.
  if (names.empty()) names.emplace_back("Default");
  Layers() = std::move(names);
}

}  // namespace platform::ui
