/*
 * Folds the enabled groups on an object and above it into one answer: a product for alpha, a
 * logical and for interaction. With no group found, the starting values 1 and true stand.
 */
#include "platform/ui/core/canvas_group.hpp"

#include <algorithm>

namespace platform::ui {
namespace {

// Calls visit(group) for each enabled group from `object` upwards, until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, const Visit& visit) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    for (Component* c : t->GetGameObject().Components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(c);
      if (!group || !group->Enabled()) continue;
      visit(*group);
      stop |= group->IgnoreParentGroups();
    }
    // Tested after the whole object, so a group that ignores its parents still counts, as do
    // others beside it. Alphas of 0.5 under 0.5 give 0.25, or 0.5 if the lower one ignores its
    // parents.
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) { alpha = std::clamp(value, 0.0f, 1.0f); }

bool CanvasGroup::IsRaycastLocationValid(Vector2 screenPoint) const {
  (void)screenPoint;
  return blocksRaycasts;
}

float CanvasGroup::GroupAlpha(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed &= g.interactable; });
  return allowed;
}

}  // namespace platform::ui
