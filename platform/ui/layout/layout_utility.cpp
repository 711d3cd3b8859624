/*
 * Answers what size an object asks for by combining the layout elements on it. The public
 * functions select a property or an axis, and one template does the search over the components.
 * Nothing is cached, so each call reflects the elements' current values.
 */
#include "platform/ui/layout/layout_utility.hpp"

#include <algorithm>
#include <limits>

#include "platform/ui/layout/layout_interfaces.hpp"

namespace platform::ui {
namespace {

template <class Property>
float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
  float value = defaultValue;
  // Starting at the lowest int lets an element of any priority, negative ones included, take part.
  int maxPriority = std::numeric_limits<int>::min();
  for (Component* c : rect.GetGameObject().Components()) {
    const auto* element = dynamic_cast<const ILayoutElement*>(c);
    if (!element || !c->IsActiveAndEnabled()) continue;
    const int priority = element->LayoutPriority();
    if (priority < maxPriority) continue;
    const float v = (element->*property)();
    // Skipping before `maxPriority` is raised keeps an element without an opinion from hiding
    // lower ones: priority 1 with -1 and priority 0 with 100 give 100, whereas priority 1 with 30
    // gives 30.
    if (v < 0) continue;
    if (priority > maxPriority) {
      value = v;
      maxPriority = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinWidth(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::MinWidth, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
  // A minimum of 80 with a preferred width of 50 yields 80.
  return std::max(GetMinWidth(rect), GetLayoutProperty(rect, &ILayoutElement::PreferredWidth, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::FlexibleWidth, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::MinHeight, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
  return std::max(GetMinHeight(rect), GetLayoutProperty(rect, &ILayoutElement::PreferredHeight, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) {
  return GetLayoutProperty(rect, &ILayoutElement::FlexibleHeight, 0);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  // Any axis other than 0 is treated as vertical.
  return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace platform::ui
