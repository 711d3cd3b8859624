#pragma once

#include <string>

namespace framework {

// Plays named sound clips, once or looped, and pauses and resumes all audio.
class IAudioService {
 public:
  virtual ~IAudioService() = default;

  // Starts playing the clip at the address `name` and returns at once; the play goes on by
  // itself. `isAverage` has no effect.
  virtual void PlaySound(std::string name, bool isLoop = false, float volumeScale = 1.0f,
                         float fadeSeconds = 1.0f, bool isAverage = false) = 0;
  virtual void PauseEverything() = 0;
  virtual void ResumeEverything() = 0;
};

}  // namespace framework
