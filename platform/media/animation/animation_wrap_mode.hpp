#pragma once

namespace platform::media {

// What an animation does at the end of its clip.
enum class AnimationWrapMode {
  Default = 0,       // the component's wrap mode (Once when that is Default too)
  Once = 1,          // stops and rewinds
  Loop = 2,          // goes on from the start
  PingPong = 3,      // goes back and forth
  ClampForever = 4,  // stays on the last frame, still playing
};

}  // namespace platform::media
