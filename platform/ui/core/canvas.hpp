#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"

namespace platform::ui {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a piece of UI, and a draw batch. A root canvas in screen space covers the screen:
// its rect transform is kept at the screen's size divided by the scale factor (from a canvas
// scaler on the same object when there is one), scaled back up, so its world space is screen
// pixels from the lower left corner. A nested canvas draws with its parent canvas's batch unless
// it overrides sorting; then it is a batch of its own, with its own sorting layer and order.
//
// Batches draw in the order of (sorting layer, sorting order, the order they were enabled); within
// a batch graphics draw in hierarchy order, a later sibling over an earlier one. A disabled canvas
// hides everything under it, nested canvases included.
class Canvas : public Component {
 public:
  RenderMode GetRenderMode() const noexcept { return renderMode; }
  void SetRenderMode(RenderMode mode);
  bool OverrideSorting() const noexcept { return overrideSorting; }
  void SetOverrideSorting(bool value) noexcept { overrideSorting = value; }
  int SortingOrder() const noexcept { return sortingOrder; }
  void SetSortingOrder(int value) noexcept { sortingOrder = value; }
  const std::string& SortingLayerName() const noexcept { return sortingLayerName; }
  // An unknown layer draws as the first layer.
  void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
  // The scale a root canvas is drawn at: a canvas scaler's, or the canvas's own.
  float ScaleFactor() const noexcept { return appliedScale_ > 0 ? appliedScale_ : scaleFactor; }
  // Used by a root canvas without an enabled canvas scaler.
  void SetScaleFactor(float value);

  // No canvas on any object above this one.
  bool IsRootCanvas() const;
  const Canvas& RootCanvas() const;
  // The canvas whose batch this one draws in: itself when it is root or overrides sorting.
  const Canvas& SortingCanvas() const;
  // The layer and order this canvas draws with (its sorting canvas's).
  int SortingLayerValue() const;
  int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
  // The place of this canvas's batch in the draw order, 0 first; -1 while it draws nothing.
  int RenderOrder() const;

  // The batches that draw, in draw order.
  static void CollectBatches(std::vector<Canvas*>& out);
  // The graphics that draw in this canvas's batch, in draw order (nothing unless this canvas is a
  // batch that draws).
  void CollectGraphics(std::vector<Graphic*>& out) const;

  // Runs the pending layout rebuilds and screen fitting now instead of before drawing.
  static void ForceUpdateCanvases();

  // Fits a root screen-space canvas to the screen (when the screen or the scale changed).
  void ApplyScreenLayout();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Canvas>);

  // True while this canvas and every canvas above it are enabled.
  bool Shown() const;
  bool IsBatch() const { return IsRootCanvas() || overrideSorting; }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  bool overrideSorting = false;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  float scaleFactor = 1;
  std::uint64_t sequence_ = 0;  // when it was enabled, for the draw order of equal batches
  std::uint64_t appliedScreen_ = 0;
  float appliedScale_ = 0;
};

REFLECT(Canvas, renderMode, overrideSorting, sortingOrder, sortingLayerName);

}  // namespace platform::ui
