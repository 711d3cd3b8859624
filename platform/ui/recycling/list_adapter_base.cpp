/*
 * Keeps holders only for the items that overlap the viewport and hands them from item to item as
 * the content scrolls. The sizes are the source of the layout: UpdateLayout turns them into start
 * positions and the content's length, and ComputeVisibility compares those with the scroll
 * distance to decide which holders to take back and which to bind. A reset or a size change
 * therefore goes in a fixed order: sizes, layout, scroll distance, then the pass. A flag is raised
 * while subclass code creates or binds holders, and calls that would disturb the lists in use then
 * throw.
 */
#include "platform/ui/recycling/list_adapter_base.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/ui/controls/scroll_rect.hpp"

namespace platform::ui {
namespace {

// Resets a flag when a pass ends, however it ends.
struct PassGuard {
  bool& flag;
  explicit PassGuard(bool& f) : flag(f) { flag = true; }
  ~PassGuard() { flag = false; }
};

// A pass walks the sizes and the visible list by index while subclass code runs, so a reset from
// inside a bind would replace both under the running loop.
void CheckNotInPass(bool inPass, const char* operation) {
  if (inPass) {
    throw std::logic_error(std::string(operation) +
                           " must not be called during a visibility pass, nor while a holder is "
                           "being created or bound");
  }
}

}  // namespace

// ---- Items and layout ---------------------------------------------------------------------------

void ListAdapterBase::ResetItems(int count, bool contentPanelEndEdgeStationary, bool keepVelocity) {
  ResetLayoutItems(count, BaseParameters().defaultItemSize, contentPanelEndEdgeStationary,
                   keepVelocity);
}

void ListAdapterBase::ResetLayoutItems(int count, float size, bool endEdgeStationary,
                                       bool keepVelocity) {
  CheckNotInPass(inPass_, "ResetItems");
  // Measured before the sizes change, because the content's length depends on them.
  const float fromEnd = MaxScrollDistance() - ScrollDistance();
  // A negative count gives an empty list.
  sizes_.assign(static_cast<std::size_t>(std::max(count, 0)), size);
  // Every shown holder is bound again, each first offered to the item it showed.
  for (BaseItemViewsHolder* h : visible_) TakeBack(*h);
  // Cleared before UpdateLayout, which places every visible holder and would otherwise move these
  // by the indexes of the old items.
  visible_.clear();
  if (!keepVelocity) StopScrollingIfAny();
  UpdateLayout();
  // With 20 items of 100 in a viewport of 600, a list at its end is at 1400 and fromEnd is 0; a
  // reset to 30 items then gives 2400 - 0, so it is still at its end.
  const float distance = endEdgeStationary ? MaxScrollDistance() - fromEnd : ScrollDistance();
  SetScrollDistance(std::clamp(distance, 0.0f, MaxScrollDistance()));
  // Does nothing before Start has run; the sizes are kept and Start shows them.
  ComputeVisibility();
}

float ListAdapterBase::RequestChangeItemSizeAndUpdateLayout(int itemIndex, float requestedSize,
                                                            bool itemEndEdgeStationary,
                                                            bool computeVisibility,
                                                            bool keepVelocity) {
  CheckNotInPass(inPass_, "RequestChangeItemSizeAndUpdateLayout");
  if (itemIndex < 0 || itemIndex >= LayoutItemsCount()) {
    throw std::out_of_range("RequestChangeItemSizeAndUpdateLayout: no item " +
                            std::to_string(itemIndex));
  }
  const float size = std::max(requestedSize, 0.0f);
  float& current = sizes_[static_cast<std::size_t>(itemIndex)];
  const float delta = size - current;
  current = size;
  if (!keepVelocity) StopScrollingIfAny();
  UpdateLayout();
  // Growing an item from 100 to 250 pushes its end edge 150 further along the content, so
  // scrolling by the same 150 leaves that edge where it was on screen, unless the clamp below cuts
  // the distance.
  float distance = ScrollDistance() + (itemEndEdgeStationary ? delta : 0);
  SetScrollDistance(std::clamp(distance, 0.0f, MaxScrollDistance()));
  // Without the pass, holders already shown are still moved by UpdateLayout, but items that came
  // into sight get none until the next pass.
  if (computeVisibility) ComputeVisibility();
  return size;
}

float ListAdapterBase::GetItemSize(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= LayoutItemsCount()) {
    throw std::out_of_range("GetItemSize: no item " + std::to_string(itemIndex));
  }
  return sizes_[static_cast<std::size_t>(itemIndex)];
}

float ListAdapterBase::ItemStart(int itemIndex) const {
  return starts_[static_cast<std::size_t>(itemIndex)];
}

float ListAdapterBase::ContentLength() const {
  const BaseParams& p = BaseParameters();
  const RectOffset& pad = p.contentPadding;
  float length = static_cast<float>(p.IsVertical() ? pad.Vertical() : pad.Horizontal());
  if (sizes_.empty()) return length;
  // The last start already contains the leading padding, so it is subtracted once. Two items of
  // 100 with spacing 5 and padding 10 before and 20 after: 30 + 115 + 100 - 10 = 235.
  return length + starts_.back() + sizes_.back() -
         static_cast<float>(p.IsVertical() ? pad.top : pad.left);
}

float ListAdapterBase::ViewportLength() const {
  const BaseParams& p = BaseParameters();
  const RectTransform* viewport = p.viewport.Get();
  if (!viewport) return 0;
  const Rect r = viewport->GetRect();
  return p.IsVertical() ? r.height : r.width;
}

void ListAdapterBase::UpdateLayout() {
  const BaseParams& p = BaseParameters();
  starts_.resize(sizes_.size());
  float position =
      static_cast<float>(p.IsVertical() ? p.contentPadding.top : p.contentPadding.left);
  for (std::size_t i = 0; i < sizes_.size(); ++i) {
    starts_[i] = position;
    position += sizes_[i] + p.spacing;
  }
  if (RectTransform* content = p.content.Get()) {
    content->SetSizeWithCurrentAnchors(
        p.IsVertical() ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
        ContentLength());
  }
  for (BaseItemViewsHolder* h : visible_) PlaceItem(*h);
}

void ListAdapterBase::PlaceItem(BaseItemViewsHolder& holder) const {
  RectTransform* root = holder.Root();
  const int index = holder.ItemIndex();
  // Leaves a holder alone when its root is gone or its index is not a laid-out item.
  if (!root || index < 0 || index >= LayoutItemsCount()) return;
  const BaseParams& p = BaseParameters();
  const RectOffset& pad = p.contentPadding;
  const float start = ItemStart(index);
  const float size = sizes_[static_cast<std::size_t>(index)];
  if (p.IsVertical()) {
    // Anchored to the content's top edge and stretched across it. Since y grows upwards, offsets
    // down the list are negative: start 200 and size 100 give -300 for the bottom and -200 for the
    // top.
    root->SetAnchorMin({0, 1});
    root->SetAnchorMax({1, 1});
    root->SetOffsetMin({static_cast<float>(pad.left), -(start + size)});
    root->SetOffsetMax({-static_cast<float>(pad.right), -start});
  } else {
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({0, 1});
    root->SetOffsetMin({start, static_cast<float>(pad.bottom)});
    root->SetOffsetMax({start + size, -static_cast<float>(pad.top)});
  }
}

// ---- Scrolling ----------------------------------------------------------------------------------

float ListAdapterBase::ScrollDistance() const {
  const BaseParams& p = BaseParameters();
  const RectTransform* content = p.content.Get();
  if (!content) return 0;
  // Scrolling forward moves vertical content up, so y grows, but moves horizontal content left, so
  // x falls; hence the minus, which SetScrollDistance mirrors.
  return p.IsVertical() ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

float ListAdapterBase::MaxScrollDistance() const {
  return std::max(0.0f, ContentLength() - ViewportLength());
}

// Neither clamps nor runs a pass itself, so callers in this class clamp the distance first and
// then compute visibility; the position across the list is left as it was.
void ListAdapterBase::SetScrollDistance(float distance) {
  const BaseParams& p = BaseParameters();
  RectTransform* content = p.content.Get();
  if (!content) return;
  Vector2 position = content->AnchoredPosition();
  (p.IsVertical() ? position.y : position.x) = p.IsVertical() ? distance : -distance;
  content->SetAnchoredPosition(position);
}

float ListAdapterBase::DistanceToItem(int itemIndex, float normalizedOffsetFromViewportStart,
                                      float normalizedPositionOfItemPivotToUse) const {
  // Needs at least one item, since std::clamp requires its lower bound not to exceed the upper
  // one. ScrollTo and SmoothScrollTo return early on an empty list.
  itemIndex = std::clamp(itemIndex, 0, LayoutItemsCount() - 1);
  // Centring item 20 of items 100 long in a viewport of 600 takes 0.5 for both fractions: 2000 +
  // 50 - 300 = 1750.
  const float distance =
      ItemStart(itemIndex) +
      sizes_[static_cast<std::size_t>(itemIndex)] * normalizedPositionOfItemPivotToUse -
      ViewportLength() * normalizedOffsetFromViewportStart;
  return std::clamp(distance, 0.0f, MaxScrollDistance());
}

void ListAdapterBase::ScrollTo(int itemIndex, float normalizedOffsetFromViewportStart,
                               float normalizedPositionOfItemPivotToUse) {
  if (LayoutItemsCount() == 0) return;
  // A smooth scroll left running would move the content away again at the next LateUpdate.
  StopScrollingIfAny();
  SetScrollDistance(DistanceToItem(itemIndex, normalizedOffsetFromViewportStart,
                                   normalizedPositionOfItemPivotToUse));
  ComputeVisibility();
}

Task<> ListAdapterBase::SmoothScrollTo(int itemIndex, float duration,
                                       float normalizedOffsetFromViewportStart,
                                       float normalizedPositionOfItemPivotToUse) {
  if (LayoutItemsCount() == 0) return CompletedTask();
  // The earlier scroll's task completes here, so whoever awaits it is not left waiting when a new
  // scroll replaces it.
  EndSmoothScroll();
  // Jumping at once also keeps a zero duration out of the division in LateUpdate.
  if (duration <= 0) {
    ScrollTo(itemIndex, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse);
    return CompletedTask();
  }
  if (ScrollRect* scroll = scroll_.Get()) scroll->StopMovement();
  // Both ends are fixed here; a later size change that keeps the velocity does not move the
  // target.
  smooth_.emplace(SmoothScroll{ScrollDistance(),
                               DistanceToItem(itemIndex, normalizedOffsetFromViewportStart,
                                              normalizedPositionOfItemPivotToUse),
                               duration,
                               0,
                               {}});
  return smooth_->done.GetTask();
}

void ListAdapterBase::StopScrollingIfAny() {
  EndSmoothScroll();
  if (ScrollRect* scroll = scroll_.Get()) scroll->StopMovement();
}

void ListAdapterBase::EndSmoothScroll() {
  if (!smooth_) return;
  // Taken out first: whoever awaits it may start the next scroll.
  TaskCompletionSource<> done = std::move(smooth_->done);
  smooth_.reset();
  done.TrySetResult();
}

void ListAdapterBase::LateUpdate() {
  if (!smooth_) return;
  if (const ScrollRect* scroll = scroll_.Get(); scroll && scroll->IsDragging()) {
    EndSmoothScroll();
    return;
  }
  SmoothScroll& s = *smooth_;
  s.elapsed += static_cast<float>(GetGameObject().GetEngine().Loop().UnscaledDeltaTime());
  const float t = Clamp01(s.elapsed / s.duration);
  // The curve starts and ends slowly: t = 0.25 gives 0.0625 * 2.5 = 0.156 and t = 0.5 gives 0.5.
  // At t = 1 it is exactly 1, so the scroll lands on its target.
  SetScrollDistance(LerpUnclamped(s.from, s.to, t * t * (3 - 2 * t)));
  if (ScrollRect* scroll = scroll_.Get()) scroll->StopMovement();
  ComputeVisibility();
  // Ended after the pass, so the items at the target have their holders when the awaiting code
  // goes on.
  if (t >= 1) EndSmoothScroll();
}

// ---- Visibility -------------------------------------------------------------------------------

BaseItemViewsHolder* ListAdapterBase::GetBaseItemViewsHolderIfVisible(int itemIndex) const {
  for (BaseItemViewsHolder* h : visible_) {
    if (h->ItemIndex() == itemIndex) return h;
  }
  return nullptr;
}

void ListAdapterBase::ForceUpdateViewsHolderIfVisible(int itemIndex) {
  CheckNotInPass(inPass_, "ForceUpdateViewsHolderIfVisible");
  BaseItemViewsHolder* holder = GetBaseItemViewsHolderIfVisible(itemIndex);
  if (!holder) return;
  // A single bind counts as a pass too, so a nested call from the subclass is refused in the same
  // way.
  PassGuard pass(inPass_);
  UpdateViewsHolderBase(*holder);
}

void ListAdapterBase::ComputeVisibility() {
  if (!initialized_) return;
  CheckNotInPass(inPass_, "A visibility pass");
  PassGuard pass(inPass_);
  const float from = ScrollDistance();
  const float to = from + ViewportLength();
  const int count = LayoutItemsCount();
  // The first item ending after the viewport's start, then every item starting before its end.
  int first = 0;
  // An item that ends exactly at the viewport's start is out of sight: at distance 3000 with items
  // of 100, item 29 is skipped and item 30 comes first.
  while (first < count && ItemStart(first) + sizes_[static_cast<std::size_t>(first)] <= from) {
    ++first;
  }
  // Starting one below first leaves the range empty when no item qualifies. In the same example
  // with a viewport of 600, last climbs from 29 to 35, as item 36 starts at 3600.
  int last = first - 1;
  while (last + 1 < count && ItemStart(last + 1) < to) ++last;

  // Leaving holders are taken back before any item looks for one, so they can serve the items
  // coming in during this same pass.
  for (BaseItemViewsHolder* h : visible_) {
    if (h->ItemIndex() < first || h->ItemIndex() > last) TakeBack(*h);
  }
  std::erase_if(visible_, [&](const BaseItemViewsHolder* h) {
    return h->ItemIndex() < first || h->ItemIndex() > last;
  });
  next_.clear();
  std::size_t kept = 0;
  try {
    // The remaining visible holders are in ascending order and all within the range, so one cursor
    // is enough to merge them with the new ones. Kept holders are placed again but not bound
    // again.
    for (int i = first; i <= last; ++i) {
      if (kept < visible_.size() && visible_[kept]->ItemIndex() == i) {
        next_.push_back(visible_[kept++]);
        PlaceItem(*next_.back());
      } else {
        next_.push_back(&HolderFor(i));
      }
    }
  } catch (...) {
    // What was bound so far stays tracked.
    while (kept < visible_.size()) next_.push_back(visible_[kept++]);
    // The order still holds: next_ has the indexes below the failing item, followed by the kept
    // ones above it.
    std::swap(visible_, next_);
    throw;
  }
  std::swap(visible_, next_);
}

// Ownership stays with holders_; only the raw pointer changes lists, and the caller removes it
// from visible_. The index is left in place for IsRecyclable to look at.
void ListAdapterBase::TakeBack(BaseItemViewsHolder& holder) {
  if (RectTransform* root = holder.Root()) root->GetGameObject().SetActive(false);
  recycled_.push_back(&holder);
}

BaseItemViewsHolder& ListAdapterBase::HolderFor(int itemIndex) {
  const float size = sizes_[static_cast<std::size_t>(itemIndex)];
  BaseItemViewsHolder* holder = nullptr;
  // The holder waiting longest is offered first. One whose root is gone is passed over, and one
  // the subclass refuses stays in the list for other items.
  for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
    if ((*it)->Root() && IsRecyclableBase(**it, itemIndex, size)) {
      holder = *it;
      recycled_.erase(it);
      break;
    }
  }
  if (!holder) {
    std::unique_ptr<BaseItemViewsHolder> created = CreateViewsHolderBase(itemIndex);
    if (!created || !created->Root()) {
      throw std::logic_error("CreateViewsHolder of '" + Name() + "' gave no holder with a root");
    }
    // The holders are allocated separately, so the raw pointers in the other lists stay valid when
    // this vector grows.
    holder = holders_.emplace_back(std::move(created)).get();
  }
  // The index comes first because both the placing and the binding read it.
  holder->SetItemIndex(itemIndex);
  PlaceItem(*holder);
  holder->Root()->GetGameObject().SetActive(true);
  UpdateViewsHolderBase(*holder);
  return *holder;
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void ListAdapterBase::Start() {
  scroll_ = GetComponent<ScrollRect>();
  BaseParameters().InitIfNeeded(*this);
  if (ScrollRect* scroll = scroll_.Get()) {
    scroll->OnValueChanged().AddListener(this, [this](Vector2) { OnScrolled(); });
  }
  // Set before OnInitialized, so that items reset from there are already given holders.
  initialized_ = true;
  OnInitialized();
  UpdateLayout();
  ComputeVisibility();
}

void ListAdapterBase::OnScrolled() {
  // A scroll event raised while a pass runs is ignored here, where ComputeVisibility would throw.
  if (!inPass_) ComputeVisibility();
}

void ListAdapterBase::OnDestroy() {
  // The listener captures this adapter, so it must not outlive it.
  if (ScrollRect* scroll = scroll_.Get()) scroll->OnValueChanged().RemoveListener(this);
  EndSmoothScroll();
}

}  // namespace platform::ui
