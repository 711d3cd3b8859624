#pragma once

#include <utility>
#include <vector>

namespace platform {
class Engine;
}
namespace platform::media {
class Renderer;
}

namespace platform::desktop {

class Painter;

// Draws the world's objects that have an enabled renderer, before the UI, through the main
// camera: each as an ellipse in its material's main colour (placeholder art: a unit across,
// times its object's scale), farthest first so nearer ones cover them. Nothing without a main
// camera.
class WorldRenderer {
 public:
  WorldRenderer(Painter& painter, const Engine& engine) : painter_(painter), engine_(engine) {}

  void Draw();

 private:
  Painter& painter_;
  const Engine& engine_;
  std::vector<std::pair<float, media::Renderer*>> drawn_;  // depth, renderer
};

}  // namespace platform::desktop
