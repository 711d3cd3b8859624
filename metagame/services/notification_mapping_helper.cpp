/*
 * Loads a localized text and fills its placeholders in one pass from left to right. Replacements
 * go straight to the output and are not scanned again, so braces inside them stay.
 */
#include "metagame/services/notification_mapping_helper.hpp"

#include <algorithm>

#include "metagame/helpers/localization_helper.hpp"

namespace metagame {

platform::Task<std::string> NotificationMappingHelper::GetFormatString(std::string key) {
  const std::string text =
      co_await LocalizationHelper::GetLocalizationString("Notification", std::move(key));
  // Each shortest "{...}" run, braces included.
  std::string out;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = text.find('{', at);
    const std::size_t close = open == std::string::npos ? open : text.find('}', open + 1);
    // An opening brace without a closing one ends the search, and the rest is copied unchanged.
    if (close == std::string::npos) break;
    out.append(text, at, open - at);
    out += GetReplacement(text.substr(open, close - open + 1));
    at = close + 1;
  }
  out.append(text, at);
  co_return out;
}

std::string NotificationMappingHelper::GetReplacement(std::string placeholder) const {
  // Removes inner braces too: "{a{b}" is one run and looks up "ab".
  std::erase_if(placeholder, [](char c) { return c == '{' || c == '}'; });
  const auto found = ReplacementCustoms.find(placeholder);
  return found != ReplacementCustoms.end() ? found->second : application_->ProductName();
}

}  // namespace metagame
