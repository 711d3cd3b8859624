#pragma once

#include <string>
#include <vector>

#include "framework/audio/i_audio_service.hpp"

namespace metagame::testing {

// Keeps the names of the sounds played and whether all audio is paused.
class RecordingAudioService final : public framework::IAudioService {
 public:
  void PlaySound(std::string name, bool, float, float, bool) override {
    played.push_back(std::move(name));
  }
  void PauseEverything() override { paused = true; }
  void ResumeEverything() override { paused = false; }

  std::vector<std::string> played;
  bool paused = false;
};

}  // namespace metagame::testing
