/*
 * Plays a sound by its stored name, which can be taken from a referenced object.
 */
#include "screenflow/buttons/base_mech_sfx.hpp"

#include "framework/audio/audio_service.hpp"
#include "platform/core/console.hpp"

namespace screenflow {

void BaseMechSFX::OnPlaySfx() {
  if (sfxName.empty()) {
    platform::Console::LogError(Name() + " missing sfx");
    return;
  }
  // With no audio service the request is dropped without a log entry.
  if (framework::AudioService* audio = framework::AudioService::Instance()) {
    audio->PlaySound(sfxName);
  }
}

void BaseMechSFX::ConvertClipToString() {
  if (platform::GameObject* source = obj.Get()) {
    sfxName = source->Name();
    obj = nullptr;
  }
}

}  // namespace screenflow
