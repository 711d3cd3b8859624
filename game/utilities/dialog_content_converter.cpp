/*
 * Finds each braced placeholder with a regular expression and copies the text between the matches
 * and the pet's current name into a new string.
 */
#include "game/utilities/dialog_content_converter.hpp"

#include <regex>

namespace game {

std::string DialogContentConverter::FormatDialog(std::string_view content) const {
  static const std::regex placeholder(R"(\{\s*CharacterName\s*\})");
  const std::string name = brambletDataStateController_->BrambletData().Name.value_or("");
  // Built by hand: regex_replace would read "$&" or "$1" in a name as substitutions.
  std::string result;
  auto last = content.begin();
  using Iterator = std::regex_iterator<std::string_view::const_iterator>;
  for (Iterator it(content.begin(), content.end(), placeholder), end; it != end; ++it) {
    result.append(last, it->prefix().second);
    result += name;
    last = it->suffix().first;
  }
  // Adds the tail after the last match; without a match, last is still the beginning, so the whole
  // text is copied.
  result.append(last, content.end());
  return result;
}

}  // namespace game
