/*
 * Checks names and values against Firebase's limits and answers with the first broken rule as
 * text, or Valid. Callers compare the answer with Valid and can print it as the reason.
 */
#include "services/analytics/trackers/firebase_extension.hpp"

#include <algorithm>

namespace services {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameCharacter(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

std::string FirebaseExtension::IsNameValid(std::string_view name) {
  if (name.size() > 40) return "Name is too long";
  // The empty test must come first, as front() on an empty name is undefined.
  if (name.empty() || !IsAsciiLetter(name.front())) return "Name does not start with letter";
  if (!std::all_of(name.begin(), name.end(), IsNameCharacter)) {
    return "Name contains special characters";
  }
  // The comparison is case-sensitive and looks at the start only: ga_x is refused, my_ga_x passes.
  for (std::string_view reserved : {"firebase_", "google_", "ga_"}) {
    if (name.starts_with(reserved)) return "Name is reserved from google";
  }
  return std::string(Valid);
}

std::string FirebaseExtension::IsParameterValueValid(const EventValue& value) {
  const auto text = EventValueText(value);
  // Exactly 100 passes and 101 fails; a value that has no text form passes.
  if (text && text->size() > 100) return "Parameter too long";
  return std::string(Valid);
}

}  // namespace services
