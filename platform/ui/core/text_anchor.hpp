#pragma once

namespace platform::ui {

// A corner, edge middle or centre of a rectangle: where text sits in its label, or where a layout
// group places its children.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

}  // namespace platform::ui
