#pragma once

#include "platform/engine/game_object.hpp"
#include "platform/media/sequencer/track.hpp"

namespace platform::media {

// A track bound to a component of class T: a game object bound to it stands for its first T
// (null when it has none), so a sequence may bind the object and the track still gets its T.
template <class T>
class BoundTrack : public Track {
 public:
  using BindingType = T;

  Object* ResolveBinding(Object* bound) const override {
    auto* object = dynamic_cast<GameObject*>(bound);
    if (!object) return bound;
    T* component = object->GetComponent<T>();
    if constexpr (std::is_base_of_v<Object, T>) {
      return component;
    } else {
      return dynamic_cast<Object*>(component);
    }
  }
};

}  // namespace platform::media
