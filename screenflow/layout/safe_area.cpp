/*
 * Fits a panel to the safe area by expressing the area as anchors, fractions of the screen size.
 * Awake applies it at once, and each Update compares the area again but touches the anchors only
 * after a change.
 */
#include "screenflow/layout/safe_area.hpp"

#include "platform/core/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/screen.hpp"

namespace screenflow {

void SafeArea::Awake() {
  panel = dynamic_cast<platform::RectTransform*>(&GetTransform());
  if (panel == nullptr) {
    platform::Console::LogError("Cannot apply safe area - no RectTransform found on " + Name());
    platform::Destroy(&GetGameObject());
    return;  // nothing to fit while the object waits for its destruction
  }
  Refresh();
}

void SafeArea::Refresh() {
  const platform::input::Screen* screen = platform::input::Screen::TryCurrent();
  if (panel == nullptr || screen == nullptr) return;
  const platform::Rect area = screen->SafeArea();
  if (area != lastSafeArea) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(platform::Rect area) {
  const platform::input::Screen& screen = platform::input::Screen::Current();
  // Stored before the overrides below; an overridden copy would differ from the screen's area and
  // be applied again on every frame.
  lastSafeArea = area;
  const auto width = static_cast<float>(screen.Width());
  const auto height = static_cast<float>(screen.Height());
  if (!conformX) {
    area.x = 0;
    area.width = width;
  }
  if (!conformY) {
    area.y = 0;
    area.height = height;
  }
  // On a screen 2000 high, an area from y 100 with height 1800 gives vertical anchors 0.05 and
  // 0.95.
  panel->SetAnchorMin({area.x / width, area.y / height});
  panel->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}

}  // namespace screenflow
