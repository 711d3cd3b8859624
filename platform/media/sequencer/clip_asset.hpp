#pragma once

#include <memory>

#include "platform/media/sequencer/playable_behaviour.hpp"

namespace platform::media {

class Director;

// The authored content of a clip (its settings, read from the sequence file). When a director
// starts playing it asks each clip for a fresh run-time behaviour, usually a copy of a template
// behaviour holding the clip's settings, so run-time state never outlives one play.
class ClipAsset {
 public:
  virtual ~ClipAsset() = default;
  // Null: the clip does nothing at run time.
  virtual std::unique_ptr<PlayableBehaviour> CreateBehaviour(Director& director) const = 0;
};

}  // namespace platform::media
