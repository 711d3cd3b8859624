#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace platform::desktop {

// Sound as the mixer holds it: interleaved stereo float samples at the device's rate.
struct PcmClip {
  std::vector<float> samples;
  std::size_t Frames() const noexcept { return samples.size() / 2; }
};

// Mixes the voices of many sources into one stereo stream. A source (any key) has at most one
// main voice, which a new Play replaces, and any number of one-shots over it; a voice plays at
// its source's volume (one-shots times their own scale), holds while its source is paused or the
// mixer's global pause is on, and ends at its clip's end unless it loops. Not thread-safe: the
// audio output locks around every call.
class AudioMixer {
 public:
  void Play(const void* source, std::shared_ptr<const PcmClip> clip, bool loop, float volume,
            float volumeScale, bool oneShot);
  void Stop(const void* source);
  void SetPaused(const void* source, bool paused);
  void SetVolume(const void* source, float volume);
  void SetGlobalPause(bool paused) noexcept { globalPause_ = paused; }

  // Fills `out` (interleaved stereo) with the next frames; silence where nothing plays.
  void Mix(std::span<float> out);

  std::size_t VoiceCount() const noexcept { return voices_.size(); }

 private:
  struct Voice {
    const void* source = nullptr;
    std::shared_ptr<const PcmClip> clip;
    std::size_t frame = 0;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    float volume = 1;
    float scale = 1;
  };

  std::vector<Voice> voices_;
  bool globalPause_ = false;
};

}  // namespace platform::desktop
