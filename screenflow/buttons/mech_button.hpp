#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/events/event_handlers.hpp"
#include "screenflow/buttons/base_mech_sfx.hpp"

namespace screenflow {

// A button's click sound ("btn_team_menu_select") and its groups of particle objects: pressed
// ones on click, hover ones while hovered (when hover is switched on and the button
// interactable), default and appear ones switched from code.
class MechButton : public BaseMechSFX,
                   public platform::ui::IPointerClickHandler,
                   public platform::ui::IPointerEnterHandler,
                   public platform::ui::IPointerExitHandler {
 public:
  platform::ui::Button* Btn() const { return btn.Get(); }

  void Awake() override;
  void OnPointerClick(platform::ui::PointerEventData& eventData) override;
  void OnPointerEnter(platform::ui::PointerEventData& eventData) override;
  void OnPointerExit(platform::ui::PointerEventData& eventData) override;

  void SetDefaultParticleActive(bool isActive);
  void EnableAppearParticle();
  void SetDisableAllFx();
  void SetActiveHover(bool isActive) { isActiveHover = isActive; }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<MechButton>);

  static void SetActive(const std::vector<platform::Ref<platform::GameObject>>& objects,
                        bool active);

  std::vector<platform::Ref<platform::GameObject>> defaultParticles;
  std::vector<platform::Ref<platform::GameObject>> appearParticles;
  std::vector<platform::Ref<platform::GameObject>> hoverParticles;
  std::vector<platform::Ref<platform::GameObject>> pressParticles;
  bool isActiveHover = false;
  platform::Ref<platform::ui::Button> btn;
};

REFLECT_DERIVED(MechButton, BaseMechSFX, defaultParticles, appearParticles, hoverParticles,
                pressParticles);

}  // namespace screenflow
