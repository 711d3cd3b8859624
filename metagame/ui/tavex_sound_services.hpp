#pragma once

#include <string>

namespace metagame {

// The library's UI sound keys, played once through the framework's audio service. A subclass may
// change the keys or the plays.
class TavexSoundServices {
 public:
  virtual ~TavexSoundServices() = default;

  virtual std::string KeySoundWin() const { return "victory"; }
  virtual std::string KeySoundLose() const { return "lose"; }
  virtual std::string KeySoundClick() const { return "click_button"; }
  virtual void PlaySoundWin() { PlaySound(KeySoundWin()); }
  virtual void PlaySoundLose() { PlaySound(KeySoundLose()); }
  virtual void PlaySoundClick() { PlaySound(KeySoundClick()); }

  // Not looped, volume scale 1, fade 1 s; nothing while no audio service is built.
  void PlaySound(const std::string& key);
  // Stops every sound of the audio service; the key is not used.
  void StopSound(const std::string& key);
};

}  // namespace metagame
