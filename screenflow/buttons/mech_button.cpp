/*
 * Turns pointer events and direct calls into switching whole groups of particle objects. Entering
 * is conditional while leaving hides without a check, so hover particles cannot stay on because
 * the button became non-interactable meanwhile.
 */
#include "screenflow/buttons/mech_button.hpp"

namespace screenflow {

void MechButton::Awake() {
  sfxName = "btn_team_menu_select";
  btn = GetComponent<platform::ui::Button>();
  isActiveHover = false;
}

void MechButton::OnPointerClick(platform::ui::PointerEventData& eventData) {
  (void)eventData;
  OnPlaySfx();
  SetActive(pressParticles, true);
}

void MechButton::OnPointerEnter(platform::ui::PointerEventData& eventData) {
  (void)eventData;
  if (isActiveHover && btn && btn->Interactable()) SetActive(hoverParticles, true);
}

void MechButton::OnPointerExit(platform::ui::PointerEventData& eventData) {
  (void)eventData;
  SetActive(hoverParticles, false);
}

// Also sets the hover flag, so this call overrides an earlier SetActiveHover.
void MechButton::SetDefaultParticleActive(bool isActive) {
  isActiveHover = isActive;
  SetActive(defaultParticles, isActive);
}

void MechButton::EnableAppearParticle() { SetActive(appearParticles, true); }

void MechButton::SetDisableAllFx() {
  SetActive(appearParticles, false);
  SetDefaultParticleActive(false);
  SetActive(pressParticles, false);
}

void MechButton::SetActive(const std::vector<platform::Ref<platform::GameObject>>& objects,
                           bool active) {
  for (const auto& object : objects) {
    // An empty reference is skipped and the rest of the group still switches.
    if (object) object->SetActive(active);
  }
}

}  // namespace screenflow
