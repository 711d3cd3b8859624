#pragma once

#include <span>
#include <vector>

#include "platform/core/math.hpp"

namespace platform::ui {

// One textured, tinted rectangle of a graphic's mesh: `rect` in the graphic's own space, `uv`
// the part of the texture it shows (0..1).
struct UIQuad {
  Rect rect;
  Color color;
  Rect uv{0, 0, 1, 1};
};

// The mesh a graphic builds for drawing: a list of quads.
class VertexHelper {
 public:
  void Clear() noexcept { quads_.clear(); }
  void AddQuad(const UIQuad& quad) { quads_.push_back(quad); }
  std::span<const UIQuad> Quads() const noexcept { return quads_; }

 private:
  std::vector<UIQuad> quads_;
};

}  // namespace platform::ui
