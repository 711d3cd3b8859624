#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/json_fwd.hpp"
#include "platform/media/sequencer/clip_asset.hpp"
#include "platform/media/sequencer/marker.hpp"
#include "platform/media/sequencer/sequence_asset.hpp"
#include "platform/media/sequencer/track.hpp"

namespace platform::media {

// The track and marker classes a sequence file may name, by simple class name, and the reader of
// sequence files:
//
//   { "duration": 4.0,                       (optional: else the end of the last clip or marker)
//     "tracks": [
//       { "type": "TimeScaleTrack", "name": "Slow motion",
//         "clips": [ { "start": 1.0, "duration": 2.0, "name": "half speed",
//                      "blendIn": 0.0, "blendOut": 0.0,            (optional)
//                      "template": { "timeScale": 0.5 } } ] },     (the clip class's fields)
//       { "type": "DialogTracker", "name": "Dialog",
//         "markers": [ { "type": "DialogMarker", "time": 1.5, "content": "Hello" } ] } ] }
//
// A track class T derives from Track and names its clip class with `using ClipType = C;` (C
// derives from ClipAsset); a track without one holds markers only. Every class is default
// constructible; a class with a reflection list (REFLECT) gets its listed fields from the
// track's, clip's or marker's object, the way JSON records are read.
class SequenceTypes {
 public:
  // Defined in sequence_types_json.hpp, which the registering code includes.
  template <class T>
  void RegisterTrack();
  template <class T>
  void RegisterMarker();

  // Throws JsonError naming the member path of a malformed value, an unknown type or clips on a
  // track class that holds none.
  std::shared_ptr<SequenceAsset> Read(const Json& json) const;

 private:
  template <class Base>
  using Factory = std::unique_ptr<Base> (*)(const Json&);

  struct TrackType {
    Factory<Track> create;
    Factory<ClipAsset> createClip;  // null: markers only
  };

  template <class Base, class T>
  static std::unique_ptr<Base> Make(const Json& json);

  std::unique_ptr<Track> ReadTrack(const Json& json) const;
  std::unique_ptr<Marker> ReadMarker(const Json& json) const;

  std::map<std::string, TrackType, std::less<>> tracks_;
  std::map<std::string, Factory<Marker>, std::less<>> markers_;
};

}  // namespace platform::media
