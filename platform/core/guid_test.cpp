/*
 * Checks generated identifiers character by character, then takes one fixed identifier through the
 * text forms in both directions. The rejected texts each break a different parsing rule.
 */
#include "platform/core/guid.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

TEST(Guid, NewGuidIsARandomVersion4InTheHyphenatedLowerCaseForm) {
  // A fixed seed keeps the generated values the same from run to run.
  SeededRandom random(1);
  const Guid first = Guid::NewGuid(random);
  EXPECT_NE(Guid::NewGuid(random), first);
  for (int i = 0; i < 50; ++i) {
    const std::string text = Guid::NewGuid(random).ToString();
    ASSERT_EQ(text.size(), 36u) << text;
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23) {
        ASSERT_EQ(text[k], '-') << text;
      } else {
        ASSERT_TRUE(IsLowerHex(text[k])) << text;
      }
    }
    // Index 14 is the first digit of byte 6, after 12 digits and 2 hyphens; index 19 is the first
    // digit of byte 8, after 16 digits and 3 hyphens.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
  }
  EXPECT_EQ(first.ToString('N').size(), 32u);
}

TEST(Guid, ParsesEveryStandardFormAndPrintsThemBack) {
  const std::string d = "0f8fad5b-d9cb-469f-a165-70867728950e";
  const auto guid = Guid::TryParse(d);
  ASSERT_TRUE(guid.has_value());
  EXPECT_EQ(guid->ToString(), d);
  EXPECT_EQ(guid->ToString('N'), "0f8fad5bd9cb469fa16570867728950e");
  EXPECT_EQ(guid->ToString('B'), "{" + d + "}");
  EXPECT_EQ(guid->ToString('P'), "(" + d + ")");
  for (const char* text :
       {"0F8FAD5BD9CB469FA16570867728950E", "{0f8fad5b-d9cb-469f-a165-70867728950e}",
        "(0F8FAD5B-D9CB-469F-A165-70867728950E)"}) {
    EXPECT_EQ(Guid::TryParse(text), guid) << text;
  }
  // In order: empty, one digit short, a wrong character for the first hyphen, unmatched brackets,
  // a non-hex last digit, and 36 characters without the fourth hyphen.
  for (const char* text :
       {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bxd9cb-469f-a165-70867728950e",
        "{0f8fad5b-d9cb-469f-a165-70867728950e)", "0f8fad5bd9cb469fa16570867728950g",
        "0f8fad5b-d9cb-469f-a16570867728950e0"}) {
    EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
  }
  EXPECT_THROW(guid->ToString('X'), std::invalid_argument);
}

}  // namespace
}  // namespace platform
