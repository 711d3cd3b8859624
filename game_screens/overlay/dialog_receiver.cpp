/*
 * Passes the dialog markers of a cutscene track on to the dialog system. Awake must run before the
 * first notification, since it fetches the system and sets the id that shows and hides share.
 */
#include "game_screens/overlay/dialog_receiver.hpp"

#include "framework/di/di_extensions.hpp"

namespace game_screens::overlay {

void DialogReceiver::Awake() {
  dialogSystem_ = framework::DIExtensions::GetCurrentContainer()->Resolve<IDialogSystem>();
  // The id is the character name itself, which is why receivers with equal names share a bubble.
  characterId_ = characterName;
}

void DialogReceiver::OnNotify(const platform::media::Playable& /*origin*/,
                              const platform::media::INotification& notification,
                              platform::Object* /*context*/) {
  // Notifications of other types are ignored.
  if (const auto* marker = dynamic_cast<const DialogMarker*>(&notification)) {
    OnShowDialog(*marker);
  } else if (dynamic_cast<const HideDialogMarker*>(&notification) != nullptr) {
    OnHideDialog();
  }
}

void DialogReceiver::OnShowDialog(const DialogMarker& marker) {
  dialogSystem_->ShowDialog(characterId_, characterName, marker.Content(), dialogPosition.Get(),
                            marker.ShowMarker());
}

void DialogReceiver::OnHideDialog() { dialogSystem_->HideDialog(characterId_); }

}  // namespace game_screens::overlay
