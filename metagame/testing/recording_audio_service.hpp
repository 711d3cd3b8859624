#pragma once

#include <string>
#include <vector>

#include "framework/audio/i_audio_service.hpp"

namespace metagame::testing {

// Keeps the names of the sounds played.
class RecordingAudioService final : public framework::IAudioService {
 public:
  void PlaySound(std::string name, bool, float, float, bool) override {
    played.push_back(std::move(name));
  }
  void PauseEverything() override {}
  void ResumeEverything() override {}

  std::vector<std::string> played;
};

}  // namespace metagame::testing
