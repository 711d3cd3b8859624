/*
 * Shows one racer in a row and asks the shared racing controller whether that racer is the player.
 * Awake fetches the controller, InitView fills the row and remembers the answer, and CheckStatus
 * uses it later to switch the chest animation.
 */
#include "metagame_screens/racing/tavex_racing_row_view.hpp"

#include <string>
#include <utility>

#include "framework/di/di_extensions.hpp"

namespace metagame_screens {

void TavexRacingRowView::Awake() {
  racing_ =
      framework::DIExtensions::GetCurrentContainer()->Resolve<TavexEventRacingDataController>();
}

void TavexRacingRowView::OnDestroy() {
  if (buttonChest) buttonChest->OnClick().RemoveListener(this);
}

void TavexRacingRowView::InitView(const TavexRacingPlayerData& racer, int index,
                                  std::function<void()> chestAction) {
  // Stored because CheckStatus receives no index; InitView therefore has to run before it.
  isPlayer_ = racing_->IsPlayer(index);
  if (nameText) nameText->SetText(racer.Name);
  if (scoreText) scoreText->SetText(std::to_string(racer.Score));
  if (flagImage) {
    metagame::CountryFlags::ApplyFlagToImage(*flagImage,
                                             racing_->GetCountryFlagSprite(racer.CountryCode));
  }
  if (yourIcon) yourIcon->SetActive(isPlayer_);
  if (buttonChest) {
    // Opponents' chests stay visible to this code but cannot be pressed.
    buttonChest->SetInteractable(isPlayer_);
    // One chest action per row: a view made ready again replaces it.
    buttonChest->OnClick().RemoveListener(this);
    buttonChest->OnClick().AddListener(this, std::move(chestAction));
  }
}

void TavexRacingRowView::CheckStatus() {
  if (animatorButtonChest) {
    // Set both ways on each call, so the animation also stops if the balance is below the maximum
    // again.
    animatorButtonChest->SetEnabled(racing_->RacingEventComplete() && isPlayer_);
  }
}

}  // namespace metagame_screens
