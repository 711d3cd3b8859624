#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// The project's sorting layers, drawn in list order (a later layer over an earlier one):
// "Default" and "UI" unless the project sets its own list.
class SortingLayer {
 public:
  static std::span<const std::string> Names();
  static bool Exists(std::string_view name);
  // The layer's place in the list (its draw order); an unknown name counts as the first layer.
  static int GetLayerValueFromName(std::string_view name);
  // Replaces the list (project settings; tests). An empty list keeps "Default" alone.
  static void SetLayers(std::vector<std::string> names);
};

}  // namespace platform::ui
