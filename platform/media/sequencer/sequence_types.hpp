#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/json.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/type_name.hpp"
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
  template <class T>
  void RegisterTrack() {
    static_assert(std::is_base_of_v<Track, T> && std::is_default_constructible_v<T>);
    TrackType type{&Make<Track, T>, nullptr};
    if constexpr (requires { typename T::ClipType; }) {
      static_assert(std::is_base_of_v<ClipAsset, typename T::ClipType>);
      type.createClip = &Make<ClipAsset, typename T::ClipType>;
    }
    tracks_.insert_or_assign(std::string(TypeName<T>()), type);
  }

  template <class T>
  void RegisterMarker() {
    static_assert(std::is_base_of_v<Marker, T> && std::is_default_constructible_v<T>);
    markers_.insert_or_assign(std::string(TypeName<T>()), &Make<Marker, T>);
  }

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

  // Field by field rather than FromJsonInto, which needs assignable classes (tracks own their
  // clips).
  template <class Base, class T>
  static std::unique_ptr<Base> Make(const Json& json) {
    auto object = std::make_unique<T>();
    if constexpr (Reflected<T>) {
      ForEachField(*object, [&](std::string_view name, auto& member) {
        auto it = json.find(std::string(name));
        if (it == json.end()) return;
        try {
          FromJsonInto(*it, member);
        } catch (const JsonError& e) {
          throw e.Within(name);
        }
      });
    }
    return object;
  }

  std::unique_ptr<Track> ReadTrack(const Json& json) const;
  std::unique_ptr<Marker> ReadMarker(const Json& json) const;

  std::map<std::string, TrackType, std::less<>> tracks_;
  std::map<std::string, Factory<Marker>, std::less<>> markers_;
};

}  // namespace platform::media
