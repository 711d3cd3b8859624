#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/core/canvas.hpp"
#include "platform/ui/core/graphic_raycaster.hpp"

namespace metagame {

// Marks a UI object that a tutorial step may lift above the highlight's dimming: while raised it
// draws in a canvas of its own (sorting order 1 on the "UI" layer) and takes touches through a
// raycaster of its own; lowered, it is exactly as before.
class HighlightElement : public platform::Component {
 public:
  static constexpr std::string_view CanvasSortingLayerName = "UI";

  bool IsActive() const noexcept { return isActive; }
  // Runs every frame while the element is raised.
  std::function<void()> OnPositionChange;

  // std::runtime_error when the project has no "UI" sorting layer.
  void Setup();
  void Despawn();
  void Update() override;

 private:
  // What a canvas of the element's own had before it was raised.
  struct SavedCanvas {
    bool overrideSorting = false;
    int sortingOrder = 0;
    std::string sortingLayerName;
  };

  platform::Ref<platform::ui::Canvas> canvas;
  platform::Ref<platform::ui::GraphicRaycaster> graphicRaycaster;
  // Added by Setup (destroyed by Despawn), or the element's own (restored by Despawn).
  bool addedCanvas_ = false;
  bool addedRaycaster_ = false;
  SavedCanvas saved_;
  // Despawned and waiting for the end of the frame to go; never taken for the element's own.
  platform::Ref<platform::ui::Canvas> dyingCanvas_;
  platform::Ref<platform::ui::GraphicRaycaster> dyingRaycaster_;
  bool isActive = false;
};

REFLECT(HighlightElement);

}  // namespace metagame
