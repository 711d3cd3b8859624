/*
 * Adds the UI component classes to a registry that the caller owns, one call per class. The
 * registry has to be filled before a prefab or scene holding these components is read through it.
 * A new component class needs its header included above and its own line in the list below. Files
 * name components by class, so renaming a class also affects the files that hold it.
 */
#include "platform/ui/ui_components.hpp"

#include "platform/engine/component_fields_json.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/dropdown.hpp"
#include "platform/ui/controls/input_field.hpp"
#include "platform/ui/controls/scroll_rect.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/controls/toggle.hpp"
#include "platform/ui/core/canvas.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/core/canvas_scaler.hpp"
#include "platform/ui/core/graphic_raycaster.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/mask.hpp"
#include "platform/ui/events/event_system.hpp"
#include "platform/ui/layout/content_size_fitter.hpp"
#include "platform/ui/layout/grid_layout_group.hpp"
#include "platform/ui/layout/horizontal_layout_group.hpp"
#include "platform/ui/layout/layout_element.hpp"
#include "platform/ui/layout/vertical_layout_group.hpp"
#include "platform/ui/text/text.hpp"

namespace platform::ui {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>();
  registry.Register<CanvasGroup>();
  registry.Register<CanvasScaler>();
  registry.Register<GraphicRaycaster>();
  // The base class of Text is listed in its own right, so a file can hold a plain Graphic too.
  registry.Register<Graphic>();
  registry.Register<Image>();
  registry.Register<Text>();
  registry.Register<Mask>();
  registry.Register<EventSystem>();
  registry.Register<Button>();
  registry.Register<Toggle>();
  registry.Register<Slider>();
  registry.Register<InputField>();
  registry.Register<Dropdown>();
  registry.Register<ScrollRect>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<GridLayoutGroup>();
  registry.Register<LayoutElement>();
  registry.Register<ContentSizeFitter>();
}

}  // namespace platform::ui
