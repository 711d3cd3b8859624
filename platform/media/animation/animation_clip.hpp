#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "platform/media/animation/animation_wrap_mode.hpp"

namespace platform::media {

// A named animation of a given length. The layer keeps time only: no curves are sampled.
struct AnimationClip {
  std::string name;
  double length = 0;
  AnimationWrapMode wrapMode = AnimationWrapMode::Default;
};

REFLECT(AnimationClip, name, length, wrapMode);

}  // namespace platform::media
