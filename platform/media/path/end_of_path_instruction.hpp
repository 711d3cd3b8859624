#pragma once

namespace platform::media {

// What a distance beyond either end of a path means.
enum class EndOfPathInstruction {
  Loop,     // starts over from the other end (seamless on a closed path)
  Reverse,  // comes back along the path, back and forth
  Stop,     // stays at the end
};

}  // namespace platform::media
