#include "platform/media/sequencer/sequence_types.hpp"

#include <fmt/format.h>

namespace platform::media {
namespace {

const Json& Member(const Json& object, const char* name, Json::value_t kind, const char* what) {
  auto it = object.find(name);
  if (it == object.end()) throw JsonError(name, "missing");
  const bool ok = kind == Json::value_t::number_float ? it->is_number() : it->type() == kind;
  if (!ok) throw JsonError(name, fmt::format("expected {}", what));
  return *it;
}

double Number(const Json& object, const char* name, double fallback) {
  auto it = object.find(name);
  if (it == object.end()) return fallback;
  if (!it->is_number()) throw JsonError(name, "expected a number");
  return it->get<double>();
}

std::string Text(const Json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end()) return {};
  if (!it->is_string()) throw JsonError(name, "expected text");
  return it->get<std::string>();
}

const std::string& TypeOf(const Json& object) {
  return Member(object, "type", Json::value_t::string, "text").get_ref<const std::string&>();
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
      throw e.Within(fmt::format("[{}]", i)).Within(name);
    }
  }
}

}  // namespace

std::shared_ptr<SequenceAsset> SequenceTypes::Read(const Json& json) const {
  if (!json.is_object()) throw JsonError("", "expected an object");
  auto sequence = std::make_shared<SequenceAsset>();
  if (json.contains("duration")) sequence->SetDuration(Number(json, "duration", 0));
  ForEach(json, "tracks", [&](const Json& item) { sequence->AddTrack(ReadTrack(item)); });
  return sequence;
}

std::unique_ptr<Track> SequenceTypes::ReadTrack(const Json& json) const {
  const std::string& type = TypeOf(json);
  auto found = tracks_.find(type);
  if (found == tracks_.end()) throw JsonError("type", fmt::format("unknown track type {}", type));
  std::unique_ptr<Track> track = found->second.create(json);
  track->SetName(Text(json, "name"));
  ForEach(json, "clips", [&](const Json& item) {
    if (!found->second.createClip) {
      throw JsonError("", fmt::format("track type {} holds no clips", type));
    }
    const double start =
        Member(item, "start", Json::value_t::number_float, "a number").get<double>();
    const double duration =
        Member(item, "duration", Json::value_t::number_float, "a number").get<double>();
    track->AddClip(SequenceClip(start, duration, found->second.createClip(item), Text(item, "name"),
                                Number(item, "blendIn", 0), Number(item, "blendOut", 0)));
  });
  ForEach(json, "markers", [&](const Json& item) { track->AddMarker(ReadMarker(item)); });
  return track;
}

std::unique_ptr<Marker> SequenceTypes::ReadMarker(const Json& json) const {
  const std::string& type = TypeOf(json);
  auto found = markers_.find(type);
  if (found == markers_.end()) throw JsonError("type", fmt::format("unknown marker type {}", type));
  std::unique_ptr<Marker> marker = found->second(json);
  marker->SetTime(Member(json, "time", Json::value_t::number_float, "a number").get<double>());
  return marker;
}

}  // namespace platform::media
