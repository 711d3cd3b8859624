/*
 * Sets up a clip's range and blends and computes its weight from them.
 */
#include "platform/media/sequencer/sequence_clip.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::media {

// The members are initialised in declaration order, so duration_ is already cut to 0 or more when
// the blends are clamped to it.
SequenceClip::SequenceClip(double start, double duration, std::unique_ptr<ClipAsset> asset,
                           std::string displayName, double blendIn, double blendOut)
    : start_(start),
      duration_(std::max(0.0, duration)),
      blendIn_(std::clamp(blendIn, 0.0, duration_)),
      blendOut_(std::clamp(blendOut, 0.0, duration_)),
      asset_(std::move(asset)),
      displayName_(std::move(displayName)) {
  if (!asset_) throw std::invalid_argument("SequenceClip: no clip asset");
}

float SequenceClip::WeightAt(double time) const noexcept {
  double weight = 1;
  const double local = time - start_;
  if (blendIn_ > 0 && local < blendIn_) weight = std::max(0.0, local / blendIn_);
  const double left = End() - time;
  // Where blends overlap, the smaller ramp wins: duration 1, both blends 0.8, at 0.4 gives
  // min(0.5, 0.75) = 0.5.
  if (blendOut_ > 0 && left < blendOut_) weight = std::min(weight, std::max(0.0, left / blendOut_));
  return static_cast<float>(weight);
}

}  // namespace platform::media
