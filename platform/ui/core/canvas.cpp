/*
 * Fits root canvases to the screen and works out which canvases and graphics draw, and in what
 * order. Enabled canvases sit in CanvasUpdateRegistry with a sequence number; CollectBatches and
 * RenderOrder filter that list alike and both rank it with DrawsBefore, so their results agree.
 * CollectGraphics then walks the subtree of one batch. ApplyScreenLayout remembers the screen
 * version and scale it last applied and returns early while both still hold.
 */
#include "platform/ui/core/canvas.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/input/screen.hpp"
#include "platform/ui/core/canvas_scaler.hpp"
#include "platform/ui/core/canvas_update_registry.hpp"
#include "platform/ui/core/graphic.hpp"
#include "platform/ui/core/sorting_layer.hpp"

namespace platform::ui {
namespace {

// The first canvas on the object, or null.
Canvas* CanvasOn(const GameObject& object) { return object.GetComponent<Canvas>(); }

// The nearest canvas strictly above `canvas`, or null.
const Canvas* ParentCanvas(const Canvas& canvas) {
  for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent()) {
    if (const Canvas* c = CanvasOn(t->GetGameObject())) return c;
  }
  return nullptr;
}

// Meant for batches: a nested canvas that does not override sorting would bring its batch's layer
// but its own order.
bool DrawsBefore(const Canvas* a, const Canvas* b, std::uint64_t sa, std::uint64_t sb) {
  const int la = a->SortingLayerValue(), lb = b->SortingLayerValue();
  if (la != lb) return la < lb;
  if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
  return sa < sb;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode = mode;
  // Zero never equals a valid scale, so the next fit cannot be skipped as already applied.
  appliedScale_ = 0;
  ApplyScreenLayout();
}

void Canvas::SetScaleFactor(float value) {
  scaleFactor = value;
  ApplyScreenLayout();
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  while (const Canvas* parent = ParentCanvas(*root)) root = parent;
  return *root;
}

const Canvas& Canvas::SortingCanvas() const {
  // The loop ends at the root at the latest, since a root is a batch, so the parent is never null
  // here.
  const Canvas* c = this;
  while (!c->IsBatch()) c = ParentCanvas(*c);
  return *c;
}

int Canvas::SortingLayerValue() const {
  return SortingLayer::GetLayerValueFromName(SortingCanvas().sortingLayerName);
}

bool Canvas::Shown() const {
  if (!IsActiveAndEnabled()) return false;
  // Canvases above are asked only for their own enabled flag; the active check is made on this
  // canvas alone.
  for (const Canvas* c = ParentCanvas(*this); c; c = ParentCanvas(*c)) {
    if (!c->Enabled()) return false;
  }
  return true;
}

void Canvas::CollectBatches(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : CanvasUpdateRegistry::Canvases()) {
    if (c->IsBatch() && c->Shown()) out.push_back(c);
  }
  // The enabling sequence breaks every tie, so a plain sort (which needs no buffer) is stable.
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return DrawsBefore(a, b, a->sequence_, b->sequence_);
  });
}

int Canvas::RenderOrder() const {
  const Canvas& batch = SortingCanvas();
  if (!batch.Shown() || !Shown()) return -1;
  // Counting the shown batches that draw earlier gives the index in CollectBatches without
  // building the list.
  int order = 0;
  for (const Canvas* c : CanvasUpdateRegistry::Canvases()) {
    if (c != &batch && c->IsBatch() && c->Shown() &&
        DrawsBefore(c, &batch, c->sequence_, batch.sequence_)) {
      ++order;
    }
  }
  return order;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
  out.clear();
  if (!IsBatch() || !Shown()) return;
  // A lambda cannot name itself, so it receives itself as an argument to recurse. An object's
  // graphics are added before its children's, which puts children on top.
  auto visit = [&](auto& self, const GameObject& o) -> void {
    // The starting object is exempt, or an overriding canvas would stop the walk at itself and
    // collect nothing.
    if (&o != &GetGameObject()) {
      // A disabled canvas hides its subtree; an overriding one draws it in its own batch.
      if (const Canvas* c = CanvasOn(o); c && (!c->Enabled() || c->overrideSorting)) return;
    }
    for (Component* component : o.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component);
      if (graphic && graphic->IsActiveAndEnabled()) out.push_back(graphic);
    }
    for (const Transform* child : o.GetTransform().Children()) {
      if (child->GetGameObject().ActiveInHierarchy()) self(self, child->GetGameObject());
    }
  };
  visit(visit, GetGameObject());
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

void Canvas::ApplyScreenLayout() {
  if (!IsActiveAndEnabled() || renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
  const input::Screen* screen = input::Screen::Of(GetRuntime());
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!screen || !rect) return;
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  const float scale =
      scaler && scaler->IsActiveAndEnabled() ? scaler->ComputeScaleFactor(*screen) : scaleFactor;
  if (scale <= 0 || (appliedScreen_ == screen->Version() && appliedScale_ == scale)) return;
  appliedScreen_ = screen->Version();
  appliedScale_ = scale;
  const Vector2 size(static_cast<float>(screen->Width()), static_cast<float>(screen->Height()));
  // For a 1080 x 2400 screen at scale 1.25 the rect is 864 x 1920; scaled back up and centred on
  // (540, 1200), its lower left corner lands on (0, 0).
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size / scale);
  rect->SetLocalScale({scale, scale, scale});
  rect->SetRotation(Quaternion::Identity());
  rect->SetPosition(Vector3(size / 2));
}

void Canvas::OnEnable() {
  sequence_ = CanvasUpdateRegistry::AddCanvas(*this);
  appliedScale_ = 0;
  ApplyScreenLayout();
}

void Canvas::OnDisable() { CanvasUpdateRegistry::RemoveCanvas(*this); }

}  // namespace platform::ui
