#pragma once

#include <memory>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/media/audio/audio_clip.hpp"
#include "platform/media/audio/audio_state.hpp"

namespace platform::media {

// Plays clips on a scene object: one main clip (Play, looping or not) and any number of
// one-shots over it. Playback keeps real time: it advances by the unscaled frame time (the game's
// time scale does not slow sound down) and holds while the source is paused or the global audio
// pause is on. A clip that does not loop ends after its length; disabling the source stops it.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const noexcept { return clip_; }
  // Stops the main clip.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  // 0 to 1 (clamped).
  float Volume() const noexcept { return volume; }
  void SetVolume(float value);
  bool Loop() const noexcept { return loop; }
  void SetLoop(bool value) noexcept { loop = value; }

  // Starts the main clip from its beginning (nothing without a clip).
  void Play();
  // Plays `clip` once over whatever plays, at `volumeScale` times the source's volume.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // Ends the main clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();

  // The main clip or a one-shot is playing (paused: false; the global pause does not count).
  bool IsPlaying() const noexcept { return !paused_ && (playing_ || !oneShots_.empty()); }
  bool IsPaused() const noexcept { return paused_; }
  // The main clip's position in seconds.
  double Time() const noexcept { return time_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    double left;
  };

  friend constexpr auto PlatformReflectFields(ReflectTag<AudioSource>);

  // Serialized.
  float volume = 1;
  bool loop = false;

  FrameLoop* frameLoop_ = nullptr;
  const AudioState* audio_ = nullptr;
  std::shared_ptr<const AudioClip> clip_;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  std::vector<OneShot> oneShots_;
};

REFLECT(AudioSource, volume, loop);

}  // namespace platform::media
