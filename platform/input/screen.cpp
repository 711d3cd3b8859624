/*
 * Stores the display's values and counts changes to them in version_. Each setter raises the count
 * even if the new value equals the old one, so a changed version means a setter ran, not that a
 * value differs.
 */
#include "platform/input/screen.hpp"

#include <stdexcept>

namespace platform::input {

Screen::Screen(Runtime& runtime, int width, int height) : runtime_(runtime) {
  runtime_.Attach(*this);
  SetSize(width, height);
}

Screen::Screen(int width, int height) : Screen(Runtime::Current(), width, height) {}

Screen::~Screen() { runtime_.Detach(*this); }

Screen& Screen::Current() {
  Screen* screen = TryCurrent();
  if (!screen) throw std::logic_error("No screen is set up");
  return *screen;
}

Screen* Screen::TryCurrent() noexcept {
  const Runtime* runtime = Runtime::TryCurrent();
  return runtime ? Of(*runtime) : nullptr;
}

void Screen::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  // Overwrites an earlier safe area and resolution, so custom values have to be set after the
  // size.
  safeArea_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  resolution_ = {width, height};
  ++version_;
}

void Screen::SetSafeArea(Rect area) {
  safeArea_ = area;
  ++version_;
}

void Screen::SetCurrentResolution(Resolution resolution) {
  resolution_ = resolution;
  ++version_;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  orientation_ = orientation;
  ++version_;
}

}  // namespace platform::input
