#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/task.hpp"
#include "platform/core/task_completion_source.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/recycling/base_item_views_holder.hpp"
#include "platform/ui/recycling/base_params.hpp"

namespace platform::ui {

class ScrollRect;

// The engine of a recycling list, on the object of a scroll rect: a run of items with sizes along
// the list, laid out in the content panel, of which only those in sight have a holder. Whenever
// the content moves or the items change, a visibility pass takes the holders of items that left
// the viewport back, and gives each item that came into it a holder: a taken-back one that may
// show it (IsRecyclable), or a new one (CreateViewsHolder); the holder is then bound to the item
// (UpdateViewsHolder), in ascending item order. Taken-back holders are deactivated until reused.
//
// The adapter is initialised at its first update (the parameters are completed and checked then);
// until IsInitialized() nothing is shown. A taken-back holder keeps the index it showed last (past
// the end after a reset to fewer items) until it is reused. Subclasses that override Start,
// LateUpdate or OnDestroy call the base. ListAdapter and GridAdapter are the typed faces of it;
// in a grid the laid-out items are rows of cells.
//
// Scrolling is along the parameters' orientation: a distance from the content's start edge to
// the viewport's, between 0 and the content's length minus the viewport's. Smooth scrolls run on
// unscaled time with an ease-in-out curve; dragging the list ends them.
class ListAdapterBase : public Component {
 public:
  bool IsInitialized() const noexcept { return initialized_; }

  // The number of items (cells, in a grid).
  virtual int GetItemsCount() const { return static_cast<int>(sizes_.size()); }
  // Replaces all items with `count` new ones of the default size; every visible holder is bound
  // again. The content keeps its start edge in place, or its end edge when asked; scrolling stops
  // unless asked to keep its velocity.
  virtual void ResetItems(int count, bool contentPanelEndEdgeStationary = false,
                          bool keepVelocity = false);
  // Changes one item's size and lays the list out again; `itemEndEdgeStationary` keeps the item's
  // end edge where it is on screen (its start moves). Returns the size set.
  float RequestChangeItemSizeAndUpdateLayout(int itemIndex, float requestedSize,
                                             bool itemEndEdgeStationary = false,
                                             bool computeVisibility = true,
                                             bool keepVelocity = false);
  float GetItemSize(int itemIndex) const;
  // Binds the holder of a laid-out item (a row, in a grid) again, if it is in sight.
  // std::logic_error during a visibility pass (while holders are being created or bound).
  virtual void ForceUpdateViewsHolderIfVisible(int itemIndex);

  // Puts an item (clamped to the items) at the viewport's start, or at
  // `normalizedOffsetFromViewportStart` of the viewport, aligning that point with the point of the
  // item at `normalizedPositionOfItemPivotToUse` (0 its start edge, 1 its end).
  virtual void ScrollTo(int itemIndex, float normalizedOffsetFromViewportStart = 0,
                        float normalizedPositionOfItemPivotToUse = 0);
  // The same over `duration` seconds; completes when it arrives or is stopped.
  virtual Task<> SmoothScrollTo(int itemIndex, float duration,
                                float normalizedOffsetFromViewportStart = 0,
                                float normalizedPositionOfItemPivotToUse = 0);
  bool IsSmoothScrolling() const noexcept { return smooth_.has_value(); }
  // Ends a smooth scroll and the scroll rect's own motion.
  void StopScrollingIfAny();

  // The holder showing a laid-out item (a row, in a grid), or null when it is out of sight.
  BaseItemViewsHolder* GetBaseItemViewsHolderIfVisible(int itemIndex) const;
  int VisibleItemsCount() const noexcept { return static_cast<int>(visible_.size()); }
  // Holders made so far, shown or waiting to be reused.
  int CreatedHoldersCount() const noexcept { return static_cast<int>(holders_.size()); }
  bool IsInVisibilityPass() const noexcept { return inPass_; }

  // Scrolling, as a distance from the content's start edge to the viewport's.
  float ScrollDistance() const;
  float MaxScrollDistance() const;
  void SetScrollDistance(float distance);

  virtual BaseParams& BaseParameters() = 0;
  const BaseParams& BaseParameters() const {
    return const_cast<ListAdapterBase*>(this)->BaseParameters();
  }

  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

 protected:
  virtual std::unique_ptr<BaseItemViewsHolder> CreateViewsHolderBase(int itemIndex) = 0;
  virtual void UpdateViewsHolderBase(BaseItemViewsHolder& holder) = 0;
  virtual bool IsRecyclableBase(BaseItemViewsHolder& holder, int indexOfItemThatWillBecomeVisible,
                                float sizeOfItemThatWillBecomeVisible) {
    (void)holder, (void)indexOfItemThatWillBecomeVisible, (void)sizeOfItemThatWillBecomeVisible;
    return true;
  }
  // Runs after the parameters are initialised and before the first items are shown.
  virtual void OnInitialized() {}

  // The laid-out items (rows, in a grid).
  int LayoutItemsCount() const noexcept { return static_cast<int>(sizes_.size()); }
  void ResetLayoutItems(int count, float size, bool endEdgeStationary, bool keepVelocity);
  float DistanceToItem(int itemIndex, float normalizedOffsetFromViewportStart,
                       float normalizedPositionOfItemPivotToUse) const;
  void ComputeVisibility();

 private:
  struct SmoothScroll {
    float from;
    float to;
    float duration;
    float elapsed;
    TaskCompletionSource<> done;
  };

  float ItemStart(int itemIndex) const;
  float ContentLength() const;
  float ViewportLength() const;
  void UpdateLayout();
  void PlaceItem(BaseItemViewsHolder& holder) const;
  void TakeBack(BaseItemViewsHolder& holder);
  BaseItemViewsHolder& HolderFor(int itemIndex);
  void OnScrolled();
  void EndSmoothScroll();

  Ref<ScrollRect> scroll_;
  std::vector<float> sizes_;
  std::vector<float> starts_;  // each item's distance from the content's start edge
  std::vector<std::unique_ptr<BaseItemViewsHolder>> holders_;
  std::vector<BaseItemViewsHolder*> visible_;  // by ascending item index
  std::vector<BaseItemViewsHolder*> recycled_;
  std::vector<BaseItemViewsHolder*> next_;  // the pass's new visible list
  std::optional<SmoothScroll> smooth_;
  bool initialized_ = false;
  bool inPass_ = false;
};

}  // namespace platform::ui
