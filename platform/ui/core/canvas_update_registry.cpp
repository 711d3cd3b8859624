/*
 * Keeps a list of canvases and a queue of layout roots for each runtime, and works through both in
 * a single pass. The first canvas added hooks that pass into the engine's loop, and removing the
 * last one unhooks it. Within a pass the canvases are fitted before the queue is taken, so the
 * rebuild works with their new sizes and includes any roots marked by the fitting.
 */
#include "platform/ui/core/canvas_update_registry.hpp"

#include <algorithm>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/input/screen.hpp"
#include "platform/ui/core/canvas.hpp"
#include "platform/ui/layout/layout_rebuilder.hpp"

namespace platform::ui {

struct detail::CanvasRegistry {
  std::vector<Canvas*> canvases;
  std::vector<Ref<RectTransform>> queue;
  std::vector<Ref<RectTransform>> working;
  FrameLoop* loop = nullptr;
  FrameLoop::SystemId system = 0;
  std::uint64_t sequence = 0;
  bool rebuilding = false;
};

namespace {

using Registry = detail::CanvasRegistry;

// Per runtime: two games side by side lay out their own canvases.
Registry& StateOf(Runtime& runtime) { return runtime.State<Registry>(); }
Registry& State() { return StateOf(Runtime::Current()); }
Registry& StateOf(const Component& c) { return StateOf(c.GetRuntime()); }

int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
  return depth;
}

void RebuildLayout(Registry& r) {
  if (r.queue.empty()) return;
  // `working` is empty here, so the swap leaves `queue` empty to take marks made during the
  // rebuild. Without it, such a mark could reallocate the vector being walked.
  std::swap(r.queue, r.working);
  std::stable_sort(r.working.begin(), r.working.end(),
                   [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                     // A root destroyed since it was marked counts as depth 0 and is skipped in
                     // the loop below.
                     const int da = a ? Depth(*a) : 0;
                     const int db = b ? Depth(*b) : 0;
                     return da < db;
                   });
  r.rebuilding = true;
  // Runs even when a rebuild throws; otherwise the flag would stay set and the old roots would be
  // swapped back into `queue`.
  struct Done {
    Registry& r;
    ~Done() {
      r.rebuilding = false;
      r.working.clear();
    }
  } done{r};
  for (const Ref<RectTransform>& root : r.working) {
    if (RectTransform* rect = root.Get()) LayoutRebuilder::Rebuild(*rect);
  }
}

}  // namespace

void CanvasUpdateRegistry::Perform(Registry& r) {
  // Indexing with a fresh size keeps the loop valid if a canvas is added during the call.
  for (std::size_t i = 0; i < r.canvases.size(); ++i) r.canvases[i]->ApplyScreenLayout();
  RebuildLayout(r);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() noexcept {
  const Runtime* runtime = Runtime::TryCurrent();
  const Registry* r = runtime ? runtime->Find<Registry>() : nullptr;
  return r && r->rebuilding;
}

void CanvasUpdateRegistry::RegisterLayoutRebuild(RectTransform& root) {
  Registry& r = StateOf(root);
  if (r.canvases.empty()) return;  // nothing is drawn, so nothing needs laying out
  const Ref<RectTransform> ref(root);
  // A root being rebuilt now sits in `working`, so marking it again queues it for the next pass.
  if (std::find(r.queue.begin(), r.queue.end(), ref) == r.queue.end()) r.queue.push_back(ref);
}

void CanvasUpdateRegistry::PerformUpdate() { Perform(State()); }

std::span<Canvas* const> CanvasUpdateRegistry::Canvases() { return State().canvases; }

std::uint64_t CanvasUpdateRegistry::AddCanvas(Canvas& canvas) {
  Registry& r = StateOf(canvas);
  if (r.canvases.empty()) {
    r.loop = &canvas.GetGameObject().GetEngine().Loop();
    // The system holds the registry by reference and passes it on directly, so the pass does not
    // look up the current runtime.
    r.system = r.loop->AddSystem(FramePhase::PostLateUpdate, [&r] { Perform(r); });
  }
  r.canvases.push_back(&canvas);
  // The count never goes back, so a canvas added again gets a higher number than before.
  return ++r.sequence;
}

void CanvasUpdateRegistry::RemoveCanvas(Canvas& canvas) {
  Registry& r = StateOf(canvas);
  std::erase(r.canvases, &canvas);
  if (r.canvases.empty() && r.loop) {
    r.loop->RemoveSystem(r.system);
    r.loop = nullptr;
    // With the pass unhooked, leftover marks would otherwise wait until a canvas is added again.
    r.queue.clear();
  }
}

}  // namespace platform::ui
