/*
 * Holds the parts of the JSON conversion that need no templates: parsing and dumping text, the
 * date-time form, and the errors the templates raise. Text passes a scan for depth and NUL bytes
 * before the library parses it, and the library's parse exceptions are turned into JsonError. An
 * error starts with an empty or one-segment path, and each enclosing level puts its own segment in
 * front as the exception travels outwards.
 */
#include "platform/core/json.hpp"

#include <charconv>

namespace platform {
namespace {

std::string Describe(const std::string& path, const std::string& problem) {
  if (path.empty()) return "JSON: " + problem;
  return "JSON member '" + path + "': " + problem;
}

// Keeps input quoted in error messages short: at most 64 bytes of it, plus "..." when cut.
std::string Clip(std::string_view text) {
  constexpr std::size_t kMax = 64;
  return text.size() <= kMax ? std::string(text) : std::string(text.substr(0, kMax)) + "...";
}

}  // namespace

// The base class is initialised before the members, so Describe reads both strings before they are
// moved from.
JsonError::JsonError(std::string path, std::string problem)
    : std::runtime_error(Describe(path, problem)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

// A dot is added only before a member name: "[2].Progress" within "Quests" gives
// "Quests[2].Progress", and "Progress" within "[2]" gives "[2].Progress". Building from problem_
// rather than what() keeps the "JSON member" prefix from piling up.
JsonError JsonError::Within(std::string_view segment) const {
  std::string path(segment);
  if (!path_.empty()) {
    if (path_.front() != '[') path += '.';
    path += path_;
  }
  return JsonError(std::move(path), problem_);
}

Json JsonAdapter<DateTime>::Write(const DateTime& value) { return value.ToString(); }

void JsonAdapter<DateTime>::Read(const Json& json, DateTime& value) {
  if (!json.is_string()) detail::ThrowJsonTypeMismatch("a date-time text", json);
  const auto& text = json.get_ref<const std::string&>();
  const auto parsed = DateTime::TryParseRoundTrip(text);
  if (!parsed)
    throw JsonError("", "'" + Clip(text) + "' is not a date-time (yyyy-MM-ddTHH:mm:ss.fffffffK)");
  // Assigned only after a successful parse, so a failure leaves the old value in place.
  value = *parsed;
}

void CheckJsonText(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\0') {
      throw JsonError("", "malformed text: a NUL byte at offset " + std::to_string(i));
    }
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so the quote in \" does not end the string. Brackets
        // inside strings must not count towards the depth.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) {
        throw JsonError("", "malformed text: nested deeper than " + std::to_string(kMaxJsonDepth) +
                                " levels at offset " + std::to_string(i));
      }
    } else if (c == ']' || c == '}') {
      // Kinds and pairing are not checked here. A stray closer can take the depth below zero, and
      // the parser then rejects the text.
      --depth;
    }
  }
}

Json ParseJson(std::string_view text) {
  CheckJsonText(text);
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {
    // Parse errors and numbers too large for a double alike.
    throw JsonError("", std::string("malformed text: ") + error.what());
  }
}

std::string DumpJson(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

std::string SegmentText(std::string_view member) { return std::string(member); }

// Index 2 becomes "[2]", the same shape as a map key. The key only views the temporary string,
// which lives until the call returns.
std::string SegmentText(JsonIndex at) { return SegmentText(JsonKey{std::to_string(at.index)}); }

std::string SegmentText(JsonKey at) {
  std::string text;
  text.reserve(at.key.size() + 2);
  text.append("[").append(at.key).append("]");
  return text;
}

void ThrowJsonTooDeep() {
  throw JsonError("", "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
}

void ThrowJsonTypeMismatch(std::string_view expected, const Json& actual) {
  throw JsonError("", "expected " + std::string(expected) + ", found " + actual.type_name());
}

void ThrowJsonOutOfRange(const Json& actual, std::string_view type) {
  throw JsonError("", actual.dump() + " does not fit in " + std::string(type));
}

void ThrowBadJsonKey(const std::string& key, std::string_view type) {
  throw JsonError("", "the key '" + Clip(key) + "' is not a " + std::string(type));
}

void ThrowUnregisteredJsonObject(std::string_view declared) {
  throw JsonError("", "the object held as " + std::string(declared) +
                          " is of a class not registered with RegisterJsonType");
}

void ThrowUnknownJsonType(const std::string& name, std::string_view declared) {
  // The path starts at "$type", so the finished message points at that member and not at the
  // object around it.
  throw JsonError("$type",
                  "'" + Clip(name) + "' is not a class registered for " + std::string(declared));
}

void ThrowMissingJsonType(std::string_view declared) {
  throw JsonError("",
                  "a \"$type\" member is needed for the abstract class " + std::string(declared));
}

double JsonNumberFromFloat(float value) {
  // The shortest text that reads back as this float, so 0.1f is written 0.1, not 0.100000001.
  char text[32];
  // The float overload matters here: widening to double first would bring out the extra digits.
  const auto written = std::to_chars(text, text + sizeof text, value);
  // The widened value stays as the result if from_chars stores nothing.
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

// The whole key must be a decimal integer: "-3" passes, while "3x", "+3", " 3" and numbers beyond
// 64 bits fail. Check the result before using value, since "3x" still stores 3.
bool ParseJsonIntegerKey(const std::string& key, std::int64_t& value) {
  const char* end = key.data() + key.size();
  const auto [ptr, error] = std::from_chars(key.data(), end, value);
  return error == std::errc() && ptr == end && !key.empty();
}

}  // namespace detail
}  // namespace platform
