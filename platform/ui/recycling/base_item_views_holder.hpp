#pragma once

#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"

namespace platform::ui {

// The views of one cell of a recycling list: a copy of the cell template, shown for one item at
// a time (ItemIndex), and moved to another item when it scrolls out of sight. Subclasses find
// their views (texts, images, buttons under the root) in CollectViews.
class BaseItemViewsHolder {
 public:
  virtual ~BaseItemViewsHolder() = default;

  // Makes the root a copy of `itemTemplate` under `parent`, shown for `itemIndex`, activated when
  // asked, then collects the views when asked.
  void Init(const RectTransform& itemTemplate, RectTransform& parent, int itemIndex,
            bool activateRootGameObject = true, bool callCollectViews = true);
  // Takes an existing object as the root (a grid's row, made by the grid).
  void InitWithRoot(RectTransform& root, int itemIndex);

  virtual void CollectViews() {}

  // Null once the root is destroyed.
  RectTransform* Root() const noexcept { return root_.Get(); }
  int ItemIndex() const noexcept { return itemIndex_; }
  void SetItemIndex(int index) noexcept { itemIndex_ = index; }

 private:
  Ref<RectTransform> root_;
  int itemIndex_ = -1;
};

}  // namespace platform::ui
