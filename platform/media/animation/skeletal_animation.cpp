/*
 * Keeps one clock per track: SetAnimation checks the name and starts an entry at 0, Update
 * advances the entries that have a name, and GetCurrent exposes them. Awake must store the loop
 * before the first Update.
 */
#include "platform/media/animation/skeletal_animation.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace platform::media {

void SkeletalAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
  if (track < 0) throw std::invalid_argument("SetAnimation: negative track");
  if (animation.empty() ||
      (!animationNames.empty() && std::find(animationNames.begin(), animationNames.end(),
                                            animation) == animationNames.end())) {
    throw std::invalid_argument(fmt::format("Animation not found: {}", animation));
  }
  // Tracks may be set in any order; gaps become empty entries, which count as clear.
  if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  tracks_[track] = TrackEntry{std::string(animation), loop, 0};
}

const SkeletalAnimation::TrackEntry* SkeletalAnimation::GetCurrent(int track) const noexcept {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  // The pointer goes into the vector, so growing tracks_ in SetAnimation can invalidate it.
  return tracks_[track].animation.empty() ? nullptr : &tracks_[track];
}

void SkeletalAnimation::ClearTrack(int track) noexcept {
  if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size()) tracks_[track] = {};
}

void SkeletalAnimation::Awake() { loop_ = &GetGameObject().GetEngine().Loop(); }

void SkeletalAnimation::Update() {
  const double delta = (unscaledTime ? loop_->UnscaledDeltaTime() : loop_->DeltaTime()) * timeScale;
  for (TrackEntry& entry : tracks_) {
    // The time is not wrapped or stopped at an end, whatever the loop flag.
    if (!entry.animation.empty()) entry.time += delta;
  }
}

}  // namespace platform::media
