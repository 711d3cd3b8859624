/*
 * Turns the locale named by the environment into one of the engine's languages, and a language
 * into its name. MessagesLocale picks the locale text, SystemLanguageFromLocale reduces it to a
 * language code and looks that up, and Chinese takes a separate path because its script depends on
 * the region. No state is kept between calls.
 */
#include "platform/device/system_language.hpp"

#include <array>
#include <utility>

namespace platform::device {
namespace {

using enum SystemLanguage;

// Indexed by enum value, so the order must match SystemLanguage exactly. Unknown has to stay last,
// as it sets the size; a forgotten name would leave an empty entry at the end instead of failing
// to compile.
constexpr std::array<std::string_view, static_cast<std::size_t>(Unknown) + 1> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown"};

// ISO 639 codes (with the older ones some systems still use) and their engine language.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian},
    {"bg", Bulgarian},     {"ca", Catalan},       {"cs", Czech},         {"da", Danish},
    {"nl", Dutch},         {"en", English},       {"et", Estonian},      {"fo", Faroese},
    {"fi", Finnish},       {"fr", French},        {"de", German},        {"el", Greek},
    {"he", Hebrew},        {"iw", Hebrew},        {"hu", Hungarian},     {"is", Icelandic},
    {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},       {"ja", Japanese},
    {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},    {"nb", Norwegian},
    {"nn", Norwegian},     {"no", Norwegian},     {"pl", Polish},        {"pt", Portuguese},
    {"ro", Romanian},      {"ru", Russian},       {"sr", SerboCroatian}, {"hr", SerboCroatian},
    {"bs", SerboCroatian}, {"sh", SerboCroatian}, {"sk", Slovak},        {"sl", Slovenian},
    {"es", Spanish},       {"sv", Swedish},       {"th", Thai},          {"tr", Turkish},
    {"uk", Ukrainian},     {"vi", Vietnamese},    {"hi", Hindi}};

// Takes what follows "zh": "_TW" or "-Hant-HK" gives Traditional, while "_CN" or nothing at all
// gives Simplified.
SystemLanguage ChineseScript(std::string_view rest) {
  for (std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
    if (rest.find(traditional) != std::string_view::npos) return ChineseTraditional;
  }
  return ChineseSimplified;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  return kNames[static_cast<std::size_t>(language)];
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Drops the encoding and modifier first, so "de_DE.UTF-8" becomes "de_DE" and "C.UTF-8" is
  // recognised as "C" below. Without either, find_first_of gives npos and the whole text is kept.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return English;
  std::string_view code = locale.substr(0, locale.find_first_of("_-"));
  // Must come before the table, which has no "zh" entry and would lead to Unknown. The plain
  // Chinese value is therefore never returned from here.
  if (code == "zh") return ChineseScript(locale.substr(code.size()));
  // The whole code is compared, case included, so "DE" does not match "de".
  for (const auto& [iso, language] : kCodes) {
    if (iso == code) return language;
  }
  return Unknown;
}

std::string MessagesLocale(const storage::AppPaths::Environment& env) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty is passed over: with LC_ALL empty and LANG "fr_FR", the
    // result is "fr_FR" if LC_MESSAGES is unset.
    if (auto value = env(name); value && !value->empty()) return *value;
  }
  return "C";
}

}  // namespace platform::device
