/*
 * Builds a sequence from parsed JSON, top down: Read makes the asset, ReadTrack a track with its
 * clips, and ReadMarker a marker. An object's "type" picks a registered factory, which is handed
 * that same object to read the class's own fields from. Errors gain their path from the inside out
 * as they pass through ForEach, and the partly built sequence is freed on the way.
 */
#include "platform/media/sequencer/sequence_types.hpp"

#include <fmt/format.h>

#include "platform/core/json.hpp"

namespace platform::media {
namespace {

double RequiredNumber(const Json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end()) throw JsonError(name, "missing");
  if (!it->is_number()) throw JsonError(name, "expected a number");
  return it->get<double>();
}

// The fallback stands in only for an absent member; one that is present but null or text still
// throws.
double Number(const Json& object, const char* name, double fallback) {
  return object.contains(name) ? RequiredNumber(object, name) : fallback;
}

std::string Text(const Json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end()) return {};
  if (!it->is_string()) throw JsonError(name, "expected text");
  return it->get<std::string>();
}

// The object's "type" and what `types` registers under it.
template <class Map>
std::pair<const std::string&, const typename Map::mapped_type&> TypeIn(const Map& types,
                                                                       const Json& object,
                                                                       const char* kind) {
  auto it = object.find("type");
  if (it == object.end()) throw JsonError("type", "missing");
  if (!it->is_string()) throw JsonError("type", "expected text");
  const auto& name = it->get_ref<const std::string&>();
  auto found = types.find(name);
  if (found == types.end()) throw JsonError("type", fmt::format("unknown {} type {}", kind, name));
  // Both halves are references, the name into `object` and the factory into `types`, so the pair
  // must not outlive either.
  return {name, found->second};
}

// Runs read(item) for each element of the array member `name` (absent: none), putting the
// element's place in front of any error's path.
template <class Read>
void ForEach(const Json& object, const char* name, const Read& read) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (!it->is_array()) throw JsonError(name, "expected an array");
  for (std::size_t i = 0; i < it->size(); ++i) {
    const Json& item = (*it)[i];
    try {
      if (!item.is_object()) throw JsonError("", "expected an object");
      read(item);
    } catch (const JsonError& e) {
      // The index goes on before the array's name: a bad "start" in the third clip becomes
      // "[2].start", then "clips[2].start", and the enclosing call for tracks makes it
      // "tracks[0].clips[2].start".
      throw e.Within(fmt::format("[{}]", i)).Within(name);
    }
  }
}

}  // namespace

std::shared_ptr<SequenceAsset> SequenceTypes::Read(const Json& json) const {
  if (!json.is_object()) throw JsonError("", "expected an object");
  auto sequence = std::make_shared<SequenceAsset>();
  // The fallback is never used here. Without the member the duration stays unset, and the asset
  // takes it from its last clip or marker.
  if (json.contains("duration")) sequence->SetDuration(Number(json, "duration", 0));
  ForEach(json, "tracks", [&](const Json& item) { sequence->AddTrack(ReadTrack(item)); });
  return sequence;
}

std::unique_ptr<Track> SequenceTypes::ReadTrack(const Json& json) const {
  const auto [type, factories] = TypeIn(tracks_, json, "track");
  std::unique_ptr<Track> track = factories.create(json);
  track->SetName(Text(json, "name"));
  ForEach(json, "clips", [&](const Json& item) {
    // Checked per clip, so an empty "clips" array is accepted even on a track type that holds
    // none.
    if (!factories.createClip) {
      throw JsonError("", fmt::format("track type {} holds no clips", type));
    }
    const double start = RequiredNumber(item, "start");
    const double duration = RequiredNumber(item, "duration");
    track->AddClip(SequenceClip(start, duration, factories.createClip(item), Text(item, "name"),
                                Number(item, "blendIn", 0), Number(item, "blendOut", 0)));
  });
  ForEach(json, "markers", [&](const Json& item) { track->AddMarker(ReadMarker(item)); });
  return track;
}

std::unique_ptr<Marker> SequenceTypes::ReadMarker(const Json& json) const {
  std::unique_ptr<Marker> marker = TypeIn(markers_, json, "marker").second(json);
  // The time must be set before the marker reaches AddMarker, which sorts by it.
  marker->SetTime(RequiredNumber(json, "time"));
  return marker;
}

}  // namespace platform::media
