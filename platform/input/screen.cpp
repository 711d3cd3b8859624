#include "platform/input/screen.hpp"

#include <stdexcept>

namespace platform::input {
namespace {

Screen* current = nullptr;

}  // namespace

Screen::Screen(int width, int height) : previous_(current) {
  current = this;
  SetSize(width, height);
}

Screen::~Screen() {
  if (current == this) current = previous_;
}

Screen& Screen::Current() {
  if (!current) throw std::logic_error("No screen is set up");
  return *current;
}

Screen* Screen::TryCurrent() noexcept { return current; }

void Screen::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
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
