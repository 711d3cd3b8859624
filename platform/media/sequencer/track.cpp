/*
 * Keeps a track's clips and markers sorted as they are added and finds when the track ends.
 */
#include "platform/media/sequencer/track.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::media {

SequenceClip& Track::AddClip(SequenceClip clip) {
  // The upper bound lies past equal starts, so a second clip at 1.0 lands behind the first.
  auto at = std::upper_bound(clips_.begin(), clips_.end(), clip.Start(),
                             [](double start, const SequenceClip& c) { return start < c.Start(); });
  return *clips_.insert(at, std::move(clip));
}

Marker& Track::AddMarker(std::unique_ptr<Marker> marker) {
  if (!marker) throw std::invalid_argument("Track::AddMarker: no marker");
  auto at = std::upper_bound(markers_.begin(), markers_.end(), marker->Time(),
                             [](double time, const auto& m) { return time < m->Time(); });
  return **markers_.insert(at, std::move(marker));
}

double Track::End() const noexcept {
  double end = 0;
  // Clips are sorted by start, not end: one from 0 to 5 outlasts a later one from 1 to 2, so each
  // is checked. For markers the last is enough.
  for (const SequenceClip& clip : clips_) end = std::max(end, clip.End());
  if (!markers_.empty()) end = std::max(end, markers_.back()->Time());
  return end;
}

std::unique_ptr<PlayableBehaviour> Track::CreateTrackMixer(Director&, int) { return nullptr; }

}  // namespace platform::media
