#include "framework/utilities/region_helper.hpp"

#include <gtest/gtest.h>

#include "platform/device/desktop_application.hpp"

namespace framework {
namespace {

TEST(RegionHelper, MapsLanguageNamesToCountries) {
  const std::pair<const char*, const char*> cases[] = {
      {"English", "us"},
      {"German", "de"},
      {"Japanese", "jp"},
      {"ChineseSimplified", "us"},  // contained in no name: en
      {"Chinese", "cn"},
      {"Norwegian", "us"},  // the first "norwegian" row is nb, which has no country
      {"SerboCroatian", "hr"},
      {"Hungarian", "us"},  // hu has no country
      {"", "us"},           // contained in the first name: ab, which has no country
      {"Afrikaans", "za"},
      {"nynorsk", "no"},
      {"Vietnamese", "vn"},
  };
  for (const auto& [lang, country] : cases) {
    EXPECT_EQ(RegionHelper::GetCountryCodeByLang(lang), country) << lang;
  }
}

TEST(RegionHelper, UsesTheEngineNameOfTheDeviceLanguage) {
  using platform::device::SystemLanguage;
  const std::pair<SystemLanguage, const char*> cases[] = {
      {SystemLanguage::Japanese, "jp"},
      {SystemLanguage::SerboCroatian, "hr"},
      {SystemLanguage::ChineseSimplified, "us"},
  };
  for (const auto& [language, country] : cases) {
    platform::device::ApplicationSettings settings;
    settings.Language = language;
    platform::device::DesktopApplication device(settings);
    EXPECT_EQ(RegionHelper::GetCountryCodeByDeviceLang(device), country);
  }
}

TEST(RegionHelper, TablesLineUpIndexForIndex) {
  // The rows whose codes are not the plain ISO code of their name, and the ends of the table.
  const std::pair<const char*, const char*> rows[] = {
      {"abkhaz", "ab"},         {"catalan; valencian", "ca"}, {"chichewa;", "ny"},
      {"serbocroatian", "hr"},  {"norwegian nynorsk", "nn"},  {"tibetan standard", "bo"},
      {"m\u00e4ori", "mi"},     {"p\u00e4li", "pi"},          {"volap\u00e3\u00bck", "vo"},
      {"zhuang, chuang", "za"},
  };
  for (const auto& [name, code] : rows) {
    std::size_t i = 0;
    while (i < RegionHelper::ListLang.size() && RegionHelper::ListLang[i] != name) ++i;
    ASSERT_LT(i, RegionHelper::ListLang.size()) << name;
    EXPECT_EQ(RegionHelper::ListLangCode[i], code) << name;
  }
  EXPECT_EQ(RegionHelper::ListLang[108], "norwegian");
  EXPECT_EQ(RegionHelper::ListLangCode[108], "nb");
  EXPECT_EQ(RegionHelper::ListLang[113], "norwegian");
  EXPECT_EQ(RegionHelper::ListLangCode[113], "no");
  for (auto code : RegionHelper::ListLangCode) EXPECT_EQ(code.size(), 2u);
}

}  // namespace
}  // namespace framework
