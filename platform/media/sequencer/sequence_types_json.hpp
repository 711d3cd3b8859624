#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/json.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/type_name.hpp"
#include "platform/media/sequencer/sequence_types.hpp"

// Registering a track or marker class: what reads its fields from a sequence file. Kept out of
// sequence_types.hpp so that only the registering code compiles JSON.
namespace platform::media {

// Field by field rather than FromJsonInto, which needs assignable classes (tracks own their
// clips).
template <class Base, class T>
std::unique_ptr<Base> SequenceTypes::Make(const Json& json) {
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

template <class T>
void SequenceTypes::RegisterTrack() {
  static_assert(std::is_base_of_v<Track, T> && std::is_default_constructible_v<T>);
  TrackType type{&Make<Track, T>, nullptr};
  if constexpr (requires { typename T::ClipType; }) {
    static_assert(std::is_base_of_v<ClipAsset, typename T::ClipType>);
    type.createClip = &Make<ClipAsset, typename T::ClipType>;
  }
  tracks_.insert_or_assign(std::string(TypeName<T>()), type);
}

template <class T>
void SequenceTypes::RegisterMarker() {
  static_assert(std::is_base_of_v<Marker, T> && std::is_default_constructible_v<T>);
  markers_.insert_or_assign(std::string(TypeName<T>()), &Make<Marker, T>);
}

}  // namespace platform::media
