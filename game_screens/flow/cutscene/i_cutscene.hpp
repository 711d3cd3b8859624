/*
 * Lets callers play, stop, skip or hide a sequence without knowing the director behind it.
 */
#pragma once

namespace game_screens::flow {

// A playable sequence.
class ICutscene {
 public:
  virtual ~ICutscene() = default;
  virtual bool IsPlaying() const = 0;
  virtual void SetActive(bool active) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Skip() = 0;
};

}  // namespace game_screens::flow
