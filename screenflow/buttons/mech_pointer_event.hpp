#pragma once

#include "platform/core/reflect.hpp"
#include "platform/ui/events/event_handlers.hpp"
#include "screenflow/buttons/base_mech_sfx.hpp"

namespace screenflow {

// Plays its sound when the pointer enters its object.
class MechPointerEvent : public BaseMechSFX, public platform::ui::IPointerEnterHandler {
 public:
  void OnPointerEnter(platform::ui::PointerEventData& eventData) override {
    (void)eventData;
    OnPlaySfx();
  }
};

REFLECT_DERIVED(MechPointerEvent, BaseMechSFX);

}  // namespace screenflow
