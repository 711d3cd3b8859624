#pragma once

#include "platform/media/sequencer/notification.hpp"

namespace platform {
class Object;
}

namespace platform::media {

class Playable;

// A component that hears the notifications of the tracks bound to its object (or to a component
// on it). Called on the main thread while the director evaluates.
class INotificationReceiver {
 public:
  virtual ~INotificationReceiver() = default;
  // `origin`: the mixer node of the track carrying the marker; `context`: the track's bound
  // object.
  virtual void OnNotify(const Playable& origin, const INotification& notification,
                        Object* context) = 0;
};

}  // namespace platform::media
