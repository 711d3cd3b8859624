#pragma once

#include <memory>
#include <string>

#include "platform/media/sequencer/clip_asset.hpp"

namespace platform::media {

// A clip on a track: where it sits on the time line, how it blends in and out, its name and its
// content.
class SequenceClip {
 public:
  // `duration` and the blends below 0 count as 0; the blends are cut to the duration.
  SequenceClip(double start, double duration, std::unique_ptr<ClipAsset> asset,
               std::string displayName = {}, double blendIn = 0, double blendOut = 0);

  double Start() const noexcept { return start_; }
  double Duration() const noexcept { return duration_; }
  double End() const noexcept { return start_ + duration_; }
  double BlendIn() const noexcept { return blendIn_; }
  double BlendOut() const noexcept { return blendOut_; }

  // The name shown for the clip; tracks may rename their clips when a director builds them.
  const std::string& DisplayName() const noexcept { return displayName_; }
  void SetDisplayName(std::string name) { displayName_ = std::move(name); }

  ClipAsset& Asset() const noexcept { return *asset_; }
  template <class T>
  T* AssetAs() const {
    return dynamic_cast<T*>(asset_.get());
  }

  // Whether the play head at `time` is inside the clip: from its start up to (not including) its
  // end, except that the last instant of the sequence belongs to the clips ending there, so a
  // sequence evaluated at its end shows their final frame.
  bool IsActiveAt(double time, double sequenceDuration) const noexcept {
    return time >= start_ && (time < End() || (End() >= sequenceDuration && time >= End()));
  }
  // The weight at `time` while active: 1, ramping linearly from 0 over the blend-in and to 0
  // over the blend-out.
  float WeightAt(double time) const noexcept;

 private:
  double start_;
  double duration_;
  double blendIn_;
  double blendOut_;
  std::unique_ptr<ClipAsset> asset_;
  std::string displayName_;
};

}  // namespace platform::media
