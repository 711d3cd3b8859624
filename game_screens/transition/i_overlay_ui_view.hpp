/*
 * Declares what a presenter needs from an overlay view: a name, a parent to sit under, and tasks
 * for showing and hiding.
 */
#pragma once

#include <string>

#include "platform/core/task.hpp"
#include "platform/engine/transform.hpp"

namespace game_screens::transition {

// A view on the overlay canvas.
class IOverlayUIView {
 public:
  virtual ~IOverlayUIView() = default;
  virtual const std::string& ViewName() const = 0;
  virtual void SetViewParent(platform::Transform* parent) = 0;
  virtual platform::Task<> Show() = 0;
  virtual platform::Task<> Hide() = 0;
};

}  // namespace game_screens::transition
