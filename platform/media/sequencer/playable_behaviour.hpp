#pragma once

#include "platform/media/sequencer/frame_info.hpp"

namespace platform {
class Object;
}

namespace platform::media {

class Playable;

// The run-time work of a clip, or of a track's mixer, while a director plays a sequence. A clip's
// behaviour is made by its clip asset and a mixer by its track when the director starts playing,
// and both live until it stops. Exceptions escaping a callback are written to the console; the
// evaluation goes on with the next one.
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;

  // A clip: the play head entered it, or the director resumed inside it. A mixer: the director
  // started or resumed playing.
  virtual void OnBehaviourPlay(const Playable& /*playable*/, const FrameInfo& /*info*/) {}
  // A clip: the play head left it, or the director paused or stopped inside it. A mixer: the
  // director paused or stopped.
  virtual void OnBehaviourPause(const Playable& /*playable*/, const FrameInfo& /*info*/) {}
  // Every evaluation while a clip is active (after its OnBehaviourPlay); a mixer every
  // evaluation, after its clips. `binding` is the track's bound object, or null when it has none
  // or it was destroyed.
  virtual void ProcessFrame(const Playable& /*playable*/, const FrameInfo& /*info*/,
                            Object* /*binding*/) {}
};

}  // namespace platform::media
