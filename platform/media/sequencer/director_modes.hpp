#pragma once

namespace platform::media {

// What a director does when its play head reaches the end of the sequence.
enum class DirectorWrapMode {
  Hold,  // stays on the last frame, still playing, until stopped
  Loop,  // goes on from the start
  None,  // evaluates the last frame and stops (raising its stopped event)
};

// The clock a director advances on by itself.
enum class DirectorUpdateMode {
  GameTime,          // scaled frame time: follows the global time scale
  UnscaledGameTime,  // unscaled frame time: runs on while the time scale is 0
  Manual,            // never by itself: its owner sets the time and evaluates
};

enum class DirectorState { Stopped, Playing, Paused };

}  // namespace platform::media
