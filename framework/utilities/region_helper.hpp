#pragma once

#include <array>
#include <string_view>

#include "platform/device/application.hpp"

namespace framework {

// Turns a language name into a two-letter country code from fixed tables.
class RegionHelper {
 public:
  RegionHelper() = delete;

  // Lower-case English language names and their ISO 639-1 codes, index for index.
  static const std::array<std::string_view, 182> ListLang;
  static const std::array<std::string_view, 182> ListLangCode;
  // Pairs stored flat: language code, country code, language code, country code, ...
  static const std::array<std::string_view, 104> ListCountryCode;
  static const std::array<std::string_view, 27> ListEUCountryCode;
  static const std::array<std::string_view, 3> ListEEACountryCode;

  // The code of the first language whose name contains `lang` (case-insensitive), "en" when none
  // does; then the country of the first pair with exactly that code, "us" when none has it.
  static std::string_view GetCountryCodeByLang(std::string_view lang);
  // The same for the device's system language, by its engine name ("English", "SerboCroatian").
  static std::string_view GetCountryCodeByDeviceLang(const platform::device::IApplication& device);
};

}  // namespace framework
