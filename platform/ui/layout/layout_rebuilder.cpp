/*
 * Finds which object a layout change has to be rebuilt from, and performs that rebuild. Marking
 * climbs to the layout root and hands it to the canvas update registry, while Rebuild walks the
 * subtree four times, calculating and then applying each axis. Calculation goes from children to
 * parents and control from parents to children, and both skip disabled components.
 */
#include "platform/ui/layout/layout_rebuilder.hpp"

#include "platform/ui/core/canvas_update_registry.hpp"
#include "platform/ui/layout/layout_interfaces.hpp"

namespace platform::ui {
namespace {

template <class Interface>
bool HasEnabled(const GameObject& object) {
  for (Component* c : object.Components()) {
    if (dynamic_cast<Interface*>(c) && c->IsActiveAndEnabled()) return true;
  }
  return false;
}

// Children first: a parent's sizes depend on its children's.
template <class Action>
void PerformLayoutCalculation(RectTransform& rect, const Action& action) {
  const GameObject& object = rect.GetGameObject();
  // A subtree without layout elements or groups at its top takes no part in the layout.
  if (!HasEnabled<ILayoutElement>(object) && !HasEnabled<ILayoutGroup>(object)) return;
  // Children with a plain transform are passed over together with everything below them.
  for (Transform* child : rect.Children()) {
    if (auto* childRect = dynamic_cast<RectTransform*>(child)) {
      PerformLayoutCalculation(*childRect, action);
    }
  }
  for (Component* c : object.Components()) {
    auto* element = dynamic_cast<ILayoutElement*>(c);
    if (element && c->IsActiveAndEnabled()) action(*element);
  }
}

// Parents first: children are placed in their parent's final rectangle. On one object the
// controllers that size it come before those that place its children.
template <class Action>
void PerformLayoutControl(RectTransform& rect, const Action& action) {
  const GameObject& object = rect.GetGameObject();
  if (!HasEnabled<ILayoutController>(object)) return;
  for (int pass = 0; pass < 2; ++pass) {
    for (Component* c : object.Components()) {
      auto* controller = dynamic_cast<ILayoutController*>(c);
      if (!controller || !c->IsActiveAndEnabled()) continue;
      const bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
      // Pass 0 takes the self-controllers and pass 1 all the others, so each controller acts
      // exactly once per axis.
      if (self == (pass == 0)) action(*controller);
    }
  }
  for (Transform* child : rect.Children()) {
    if (auto* childRect = dynamic_cast<RectTransform*>(child)) {
      PerformLayoutControl(*childRect, action);
    }
  }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RectTransform* root = &rect;
  // The climb stops at the first parent without an enabled group. For a label in a row in a column
  // in a plain panel, the root is the column, even if another group sits above the panel.
  for (auto* parent = dynamic_cast<RectTransform*>(rect.Parent());
       parent && HasEnabled<ILayoutGroup>(parent->GetGameObject());
       parent = dynamic_cast<RectTransform*>(parent->Parent())) {
    root = parent;
  }
  // A root found by climbing has a group by definition, so only an unmoved `rect` needs this
  // check.
  if (root == &rect && !HasEnabled<ILayoutController>(rect.GetGameObject())) return;
  CanvasUpdateRegistry::RegisterLayoutRebuild(*root);
}

void LayoutRebuilder::MarkLayoutForRebuild(const GameObject& object) {
  if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) {
    MarkLayoutForRebuild(*rect);
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }

void LayoutRebuilder::Rebuild(RectTransform& root) {
  // Widths are applied before heights are calculated, so an element can derive its height from its
  // final width, as wrapped text must.
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace platform::ui
