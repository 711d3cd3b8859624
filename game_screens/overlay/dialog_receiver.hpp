#pragma once

#include <memory>
#include <string>

#include "game_screens/overlay/dialog_marker.hpp"
#include "game_screens/overlay/i_dialog_system.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/sequencer/bound_track.hpp"
#include "platform/media/sequencer/notification_receiver.hpp"

namespace game_screens::overlay {

// A speaking character of a cutscene: its dialog markers show and hide its bubble over
// `dialogPosition`. Receivers with the same character name share one bubble.
class DialogReceiver : public platform::Component, public platform::media::INotificationReceiver {
 public:
  void Awake() override;
  void OnNotify(const platform::media::Playable& origin,
                const platform::media::INotification& notification,
                platform::Object* context) override;

  void OnShowDialog(const DialogMarker& marker);
  void OnHideDialog();

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<DialogReceiver>);

  std::string characterName;
  platform::Ref<platform::GameObject> dialogPosition;
  std::string characterId_;
  std::shared_ptr<IDialogSystem> dialogSystem_;
};
REFLECT(DialogReceiver, characterName, dialogPosition);

// A track of dialog markers, bound to a DialogReceiver.
class DialogTracker final : public platform::media::BoundTrack<DialogReceiver> {};

}  // namespace game_screens::overlay
