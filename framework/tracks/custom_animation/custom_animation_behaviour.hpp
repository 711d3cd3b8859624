#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "platform/media/animation/animation_wrap_mode.hpp"
#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

// The animation a custom-animation clip starts on its track's legacy animation component.
class CustomAnimationBehaviour : public platform::media::PlayableBehaviour {
 public:
  std::string animationName;
  float startTime = 0;
  platform::media::AnimationWrapMode wrapMode = platform::media::AnimationWrapMode::Default;
  bool crossFade = false;
  float speed = 1;
};
REFLECT(CustomAnimationBehaviour, animationName, startTime, wrapMode, crossFade, speed);

}  // namespace framework
