/*
 * Shows the figure of the current family, swims it and turns it for a run. Awake must come before
 * OnEnable, which reads the family from the controller resolved there.
 */
#include "game_screens/flow/running/character_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "platform/tween/tween.hpp"

namespace game_screens::flow {

void CharacterView::Awake() {
  brambletDataStateController =
      framework::DIExtensions::GetCurrentContainer()->Resolve<game::BrambletDataStateController>();
}

void CharacterView::OnEnable() {
  SetActiveCharacter(brambletDataStateController->FamilyData().FamilyIndex);
}

void CharacterView::SetActiveCharacter(int familyIndex) {
  // Both figures are hidden before one is shown, so a change of family can't leave two visible.
  if (character1) character1->SetActive(false);
  if (character2) character2->SetActive(false);
  if (familyIndex == 1 && character1) character1->SetActive(true);
  if (familyIndex == 2 && character2) character2->SetActive(true);
}

void CharacterView::DoRunningAnim(float speed) {
  if (auto* dadAnimator = GetComponent<platform::media::Animator>()) {
    dadAnimator->SetFloat(SwimSpeedHash, speed);
  }
}

void CharacterView::EndRunning() {
  DoRunningAnim(-1);
  // Zero is relative to the parent, so the view returns to its parent's origin wherever the track
  // has carried it.
  GetTransform().SetLocalPosition(platform::Vector3::Zero());
}

void CharacterView::PrepareViewBeforeRunning() {
  platform::Transform& transform = GetTransform();
  // The tween uses the transform through a captured reference, which must stay valid for the 0.1
  // seconds it runs.
  platform::tween::Rotate([&transform] { return transform.LocalRotation(); },
                          [&transform](platform::Quaternion r) { transform.SetLocalRotation(r); },
                          WaitRotate, RotateDuration)
      .SetTarget(GetGameObject());
}

}  // namespace game_screens::flow
