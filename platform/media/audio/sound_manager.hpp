#pragma once

#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/audio/audio_source.hpp"

namespace platform::media {

enum class SoundCategory { Sound, Music };

// Managed playback on audio sources the caller owns (a pool): one-shots, and loops with a volume
// scale and fades. A managed source's volume is its category's global volume (sound or music)
// times its scale times its fade, and follows a change of the global volume at once. Fades run
// on unscaled time and hold while the manager is paused. A one-shot is let go when its source
// stops playing; a source destroyed while managed is dropped. Main thread only.
class SoundManager {
 public:
  explicit SoundManager(FrameLoop& loop);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // 0 to 1 (clamped); 1 at first.
  float SoundVolume() const noexcept { return volumes_[0]; }
  void SetSoundVolume(float volume);
  float MusicVolume() const noexcept { return volumes_[1]; }
  void SetMusicVolume(float volume);

  // Plays the source's clip once.
  void PlayOneShot(AudioSource& source, float volumeScale = 1,
                   SoundCategory category = SoundCategory::Sound);
  // Plays the source's clip in a loop, rising from silence over `fadeInSeconds` (0: at once).
  void PlayLoop(AudioSource& source, float volumeScale = 1, double fadeInSeconds = 0,
                SoundCategory category = SoundCategory::Sound);
  // Fades a managed source out over `fadeOutSeconds` and stops it (0: at once).
  void Stop(AudioSource& source, double fadeOutSeconds = 0);
  void StopAllLoops();
  void StopAllOneShots();

  // Pauses every managed source (and their fades) until ResumeAll.
  void PauseAll();
  void ResumeAll();
  bool IsPaused() const noexcept { return paused_; }

  // The sources under management now.
  int ManagedCount() const noexcept { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    Ref<AudioSource> source;
    SoundCategory category = SoundCategory::Sound;
    bool loop = false;
    float scale = 1;
    float fadeFrom = 1;
    float fadeTo = 1;
    double fadeTime = 0;
    double fadeElapsed = 0;
    bool stopWhenFaded = false;

    float Fade() const noexcept;
  };

  Entry& Manage(AudioSource& source, SoundCategory category, bool loop, float scale);
  void Apply(Entry& entry) const;
  void ApplyAll();
  void StopWhere(bool loops);
  void Tick();

  FrameLoop& loop_;
  FrameLoop::SystemId system_ = 0;
  float volumes_[2] = {1, 1};
  bool paused_ = false;
  std::vector<Entry> entries_;
};

}  // namespace platform::media
