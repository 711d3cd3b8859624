#pragma once

#include <string>

#include "game_screens/transition/i_overlay_ui_view.hpp"
#include "platform/engine/component.hpp"

namespace game_screens::transition {

// A view component on the overlay canvas that shows and hides at once.
class BaseOverlayUIView : public platform::Component, public virtual IOverlayUIView {
 public:
  const std::string& ViewName() const override { return Name(); }
  // Placed at the parent's origin, its world placement not kept.
  void SetViewParent(platform::Transform* parent) override;
  platform::Task<> Show() override { co_return; }
  platform::Task<> Hide() override { co_return; }
};

}  // namespace game_screens::transition
