#pragma once

namespace platform::media {

// What a behaviour learns about the frame a director evaluates.
struct FrameInfo {
  // How far the play head moved in this evaluation, on the director's clock: the frame time
  // while playing, 0 when the director starts, is evaluated while stopped or paused, or is
  // scrubbed backwards.
  double deltaTime = 0;
  // The clip's weight (1 inside it, ramping over its blends); 1 for a mixer.
  float weight = 1;
  // The first evaluation since the director started playing.
  bool firstFrame = false;
};

}  // namespace platform::media
