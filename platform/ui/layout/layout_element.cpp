/*
 * Requests a rebuild without checking the enabled state, since OnDisable calls it too.
 */
#include "platform/ui/layout/layout_element.hpp"

#include "platform/ui/layout/layout_rebuilder.hpp"

namespace platform::ui {

void LayoutElement::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(GetGameObject()); }

}  // namespace platform::ui
