#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "platform/media/sequencer/marker.hpp"
#include "platform/media/sequencer/notification.hpp"

namespace game_screens::overlay {

// The receiver's character says this line (which may name the pet as "{CharacterName}").
class DialogMarker final : public platform::media::Marker, public platform::media::INotification {
 public:
  const std::string& Content() const { return content; }
  bool ShowMarker() const { return showMarker; }

  std::string content;
  bool showMarker = true;
};
REFLECT(DialogMarker, content, showMarker);

// The receiver's character stops speaking.
class HideDialogMarker final : public platform::media::Marker,
                               public platform::media::INotification {};

}  // namespace game_screens::overlay
