#pragma once

#include <cstdint>
#include <span>

namespace platform {
class RectTransform;
}

namespace platform::ui {

class Canvas;
namespace detail {
struct CanvasRegistry;
}

// The UI's work before a frame is drawn, done once per frame in the loop's post-late-update
// phase while any canvas is enabled: root canvases are fitted to the screen when it changed,
// then the layout roots marked during the frame are rebuilt (parents before children). Marks made
// while a rebuild runs are kept for the next pass. One registry per runtime: the static calls
// without an object act on Runtime::Current()'s. Main thread only.
class CanvasUpdateRegistry {
 public:
  static bool IsRebuildingLayout() noexcept;
  // Queues a layout root (see LayoutRebuilder::MarkLayoutForRebuild); queued once.
  static void RegisterLayoutRebuild(RectTransform& root);
  static void PerformUpdate();

  // The enabled canvases, in the order they were enabled.
  static std::span<Canvas* const> Canvases();

 private:
  friend class Canvas;
  static std::uint64_t AddCanvas(Canvas& canvas);
  static void RemoveCanvas(Canvas& canvas);
  static void Perform(detail::CanvasRegistry& registry);
};

}  // namespace platform::ui
