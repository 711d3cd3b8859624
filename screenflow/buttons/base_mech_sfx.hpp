#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace screenflow {

// Plays a named sound on a pointer event of its object, through the audio service's shared
// instance.
class BaseMechSFX : public platform::Component {
 public:
  // An authoring aid: takes the sound name from `obj`'s name and clears `obj`.
  void ConvertClipToString();

 protected:
  // Plays sfxName once with the default options; an empty name is an error on the console.
  void OnPlaySfx();

  std::string sfxName;
  platform::Ref<platform::GameObject> obj;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<BaseMechSFX>);
};

REFLECT(BaseMechSFX, sfxName, obj);

}  // namespace screenflow
