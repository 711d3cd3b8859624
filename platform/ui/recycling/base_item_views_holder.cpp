/*
 * Gives a holder its root object, either a fresh copy of a template or an existing object.
 */
#include "platform/ui/recycling/base_item_views_holder.hpp"

#include "platform/engine/engine.hpp"

namespace platform::ui {

void BaseItemViewsHolder::Init(const RectTransform& itemTemplate, RectTransform& parent,
                               int itemIndex, bool activateRootGameObject, bool callCollectViews) {
  GameObject& copy = Instantiate(itemTemplate.GetGameObject(), &parent);
  // Root and index are set before activation and CollectViews, so an override can already use
  // both.
  InitWithRoot(static_cast<RectTransform&>(copy.GetTransform()), itemIndex);
  if (activateRootGameObject) copy.SetActive(true);
  if (callCollectViews) CollectViews();
}

void BaseItemViewsHolder::InitWithRoot(RectTransform& root, int itemIndex) {
  root_ = &root;
  itemIndex_ = itemIndex;
}

}  // namespace platform::ui
