/*
 * Keeps a flat list of voices and adds them into each output block. Play appends a voice, the
 * setters and Stop find voices by their source key, and Mix advances each voice that is not paused
 * and then drops those that reached their clip's end.
 */
#include "platform/desktop/audio_mixer.hpp"

#include <algorithm>

namespace platform::desktop {

void AudioMixer::Play(const void* source, std::shared_ptr<const PcmClip> clip, bool loop,
                      float volume, float volumeScale, bool oneShot) {
  // An empty clip is ignored before anything is erased, so the source's current main voice plays
  // on.
  if (!clip || clip->Frames() == 0) return;
  if (!oneShot) {
    std::erase_if(voices_, [source](const Voice& v) { return v.source == source && !v.oneShot; });
  }
  voices_.push_back({source, std::move(clip), 0, loop, oneShot, false, volume, volumeScale});
}

void AudioMixer::Stop(const void* source) {
  std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
}

void AudioMixer::SetPaused(const void* source, bool paused) {
  for (Voice& v : voices_) {
    if (v.source == source) v.paused = paused;
  }
}

void AudioMixer::SetVolume(const void* source, float volume) {
  for (Voice& v : voices_) {
    if (v.source == source) v.volume = volume;
  }
}

void AudioMixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (globalPause_) return;
  const std::size_t frames = out.size() / 2;
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const std::vector<float>& samples = v.clip->samples;
    const std::size_t length = v.clip->Frames();
    const float gain = v.volume * v.scale;
    for (std::size_t i = 0; i < frames && v.frame < length; ++i) {
      out[i * 2] += samples[v.frame * 2] * gain;
      out[i * 2 + 1] += samples[v.frame * 2 + 1] * gain;
      // A looping voice never rests at length, so the erase below spares it.
      if (++v.frame == length && v.loop) v.frame = 0;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.frame >= v.clip->Frames(); });
  // Clamped after the whole sum: 0.8 + 0.7 comes out as 1, while 0.8 + 0.7 - 0.6 keeps its 0.9.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace platform::desktop
