/*
 * Passes play and stop requests to the audio service, which is looked up anew at each call; with a
 * null instance they do nothing.
 */
#include "metagame/ui/tavex_sound_services.hpp"

#include "framework/audio/audio_service.hpp"

namespace metagame {

void TavexSoundServices::PlaySound(const std::string& key) {
  if (auto* audio = framework::AudioService::Instance()) audio->PlaySound(key, false, 1.0f, 1.0f);
}

void TavexSoundServices::StopSound(const std::string& /*key*/) {
  if (auto* audio = framework::AudioService::Instance()) audio->StopAllSound();
}

}  // namespace metagame
