/*
 * Finds the canvas a graphic belongs to, decides whether pointers reach it and builds its mesh.
 * Changes raise the revision through the dirty calls rather than building anything at once;
 * PopulateMesh builds the quads when it is called.
 */
#include "platform/ui/core/graphic.hpp"

#include "platform/ui/core/canvas.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/core/canvas_raycast_filter.hpp"
#include "platform/ui/layout/layout_rebuilder.hpp"

namespace platform::ui {

void Graphic::SetColor(Color value) {
  if (color == value) return;
  color = value;
  SetVerticesDirty();
}

Canvas* Graphic::GetCanvas() const {
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    for (Component* c : t->GetGameObject().Components()) {
      auto* canvas = dynamic_cast<Canvas*>(c);
      // A disabled canvas does not end the search: the walk goes on to the next one above.
      if (canvas && canvas->IsActiveAndEnabled()) return canvas;
    }
  }
  return nullptr;
}

// Walks up to the nearest canvas that overrides sorting (its own batch), asking every filter;
// canvas groups stop counting above one that ignores its parents.
bool Graphic::Raycast(Vector2 screenPoint) const {
  if (!IsActiveAndEnabled()) return false;
  bool ignoreParentGroups = false;
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    for (Component* c : t->GetGameObject().Components()) {
      if (const auto* canvas = dynamic_cast<const Canvas*>(c)) {
        // Only noted here, because the filters on this same object must still be asked before the
        // walk ends.
        if (canvas->IsActiveAndEnabled() && canvas->OverrideSorting()) stop = true;
      }
      const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
      if (!filter) continue;
      if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
        // A disabled group is passed over before its ignore flag is read. Once a lower group
        // ignores its parents, higher groups are skipped, but other filters such as masks still
        // count.
        if (!group->Enabled() || ignoreParentGroups) continue;
        // Set before this group is asked, so it cuts off the groups above but not its own answer.
        ignoreParentGroups = group->IgnoreParentGroups();
      }
      if (!filter->IsRaycastLocationValid(screenPoint)) return false;
    }
    if (stop) break;
  }
  return true;
}

void Graphic::PopulateMesh(VertexHelper& mesh) const {
  // Subclasses add to an empty mesh, so one that adds nothing draws nothing.
  mesh.Clear();
  OnPopulateMesh(mesh);
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) const {
  if (const RectTransform* rect = GetRectTransform()) mesh.AddQuad({rect->GetRect(), color});
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(GetGameObject()); }

void Graphic::OnEnable() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::OnDisable() { SetLayoutDirty(); }

}  // namespace platform::ui
