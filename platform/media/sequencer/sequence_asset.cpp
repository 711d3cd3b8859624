/*
 * Owns the tracks of a sequence and finds its length and its tracks by scanning them.
 */
#include "platform/media/sequencer/sequence_asset.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::media {

double SequenceAsset::Duration() const noexcept {
  // A set duration wins even when clips run past it; without one, an empty sequence lasts 0.
  if (duration_) return *duration_;
  double end = 0;
  for (const auto& track : tracks_) end = std::max(end, track->End());
  return end;
}

Track& SequenceAsset::AddTrack(std::unique_ptr<Track> track) {
  if (!track) throw std::invalid_argument("SequenceAsset::AddTrack: no track");
  tracks_.push_back(std::move(track));
  return *tracks_.back();
}

Track* SequenceAsset::FindTrack(std::string_view name) const noexcept {
  for (const auto& track : tracks_) {
    if (track->Name() == name) return track.get();
  }
  return nullptr;
}

}  // namespace platform::media
