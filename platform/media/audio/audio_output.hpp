#pragma once

namespace platform::media {

class AudioClip;
class AudioSource;

// Where the sources' sound goes. Without one (the default, and in tests) audio is silent and
// only keeps time; the desktop front end installs one that plays the files.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // The source's main clip starts from its beginning, or a one-shot of `clip` starts over it
  // at `volumeScale` times the source's volume.
  virtual void Play(const AudioSource& source, const AudioClip& clip, bool loop, float volumeScale,
                    bool oneShot) = 0;
  // Everything the source plays ends.
  virtual void Stop(const AudioSource& source) = 0;
  virtual void SetPaused(const AudioSource& source, bool paused) = 0;
  // The source's volume changed (one-shots play at this times their own scale).
  virtual void SetVolume(const AudioSource& source, float volume) = 0;
  // The engine-wide pause switched.
  virtual void SetGlobalPause(bool paused) = 0;
};

}  // namespace platform::media
