#pragma once

#include <string>
#include <string_view>

#include "platform/storage/app_paths.hpp"

namespace platform::device {

// The device's language, with the engine's language names.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown
};

// "English", "ChineseSimplified", "SerboCroatian", ...
std::string_view SystemLanguageName(SystemLanguage language);

// From a POSIX locale name such as "de_DE.UTF-8", "zh_TW" or "pt". The C and POSIX locales
// speak English; a language without an engine name is Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The locale that names the language of messages: LC_ALL, else LC_MESSAGES, else LANG
// (the first that is set and not empty); "C" when none is.
std::string MessagesLocale(
    const storage::AppPaths::Environment& env = storage::AppPaths::SystemEnvironment);

}  // namespace platform::device
