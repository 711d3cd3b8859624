#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"

namespace screenflow {

// A frame-time overlay: while its object is active it smooths the frame time and offers the
// label the front end draws over the whole screen. It switches its own object off when it
// starts, so by default nothing is shown.
class Fps : public platform::Component {
 public:
  // What to draw: a label covering the screen from its top left, aligned to the upper left.
  struct Label {
    platform::Rect area;  // origin at the top left, the screen's size
    int fontSize = 0;
    platform::Color color;
    std::string text;  // "16.7 ms (60 fps)"
  };

  float DeltaTime() const { return deltaTime; }
  Label GetLabel() const;

  void Start() override { GetGameObject().SetActive(false); }
  void Update() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<Fps>);

  float deltaTime = 0;
  platform::Color c{1, 0, 0, 1};
};

REFLECT(Fps, c);

}  // namespace screenflow
