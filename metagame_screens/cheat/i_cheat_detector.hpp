#pragma once

namespace metagame_screens {

// A gesture that opens the cheat panel, polled once a frame.
class ICheatDetector {
 public:
  virtual ~ICheatDetector() = default;
  // True on the frame the gesture completes.
  virtual bool Check() = 0;
};

}  // namespace metagame_screens
