#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/media/sequencer/track.hpp"

namespace platform::media {

// A cutscene sequence: tracks of clips and markers on one time line. Loaded once (from a
// sequence file, see SequenceTypes) and shared by every director that plays it; directors keep
// their run-time state apart. Its tracks, clips and markers are not to change while a director
// plays it (the tracks' mixer hooks may rename clips).
class SequenceAsset {
 public:
  // The set duration, or the end of the last clip or marker of any track.
  double Duration() const noexcept;
  void SetDuration(std::optional<double> duration) noexcept { duration_ = duration; }

  std::span<const std::unique_ptr<Track>> Tracks() const noexcept { return tracks_; }
  Track& AddTrack(std::unique_ptr<Track> track);
  // The first track of that name, or null.
  Track* FindTrack(std::string_view name) const noexcept;

 private:
  std::vector<std::unique_ptr<Track>> tracks_;
  std::optional<double> duration_;
};

}  // namespace platform::media
