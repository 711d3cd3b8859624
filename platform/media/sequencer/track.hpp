#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/media/sequencer/marker.hpp"
#include "platform/media/sequencer/playable_behaviour.hpp"
#include "platform/media/sequencer/sequence_clip.hpp"

namespace platform {
class Object;
}

namespace platform::media {

class Director;

// A track of a sequence: its clips in time order and its markers in time order. A director binds
// each track to a scene object (a game object or a component) and hands that object to the
// track's mixer and clip behaviours every frame; the track's notification markers go to the
// receivers on that object.
//
// Track classes derive from this one. A sequence file names the class; see SequenceTypes.
class Track {
 public:
  Track() = default;
  virtual ~Track() = default;
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;

  const std::string& Name() const noexcept { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  std::span<SequenceClip> Clips() noexcept { return clips_; }
  std::span<const SequenceClip> Clips() const noexcept { return clips_; }
  std::span<const std::unique_ptr<Marker>> Markers() const noexcept { return markers_; }

  // Both keep time order (a clip by its start; equal times keep the order of adding).
  SequenceClip& AddClip(SequenceClip clip);
  Marker& AddMarker(std::unique_ptr<Marker> marker);

  // The end of the last clip or marker (0 for an empty track).
  double End() const noexcept;

  // What the track's mixer, clips and markers get for the object the director binds to it: the
  // object itself, unless the track class wants one of its components (see BoundTrack).
  virtual Object* ResolveBinding(Object* bound) const { return bound; }

  // The mixer-created hook, called when `director` starts playing the sequence, before the
  // clips make their behaviours: makes the track's mixer for `inputCount` clips, or null for
  // none. It may read and rename the track's clips, prepare their assets, and ask the director
  // for the track's binding.
  virtual std::unique_ptr<PlayableBehaviour> CreateTrackMixer(Director& director, int inputCount);

 private:
  std::string name_;
  std::vector<SequenceClip> clips_;
  std::vector<std::unique_ptr<Marker>> markers_;
};

}  // namespace platform::media
