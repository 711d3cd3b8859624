/*
 * Checks the age text, the dialog placeholder, the frequency count and the two-list dictionary on
 * plain values, without a loop or an engine. Two of the error messages are compared word for word,
 * so rewording them in the code breaks these tests. The dialog test shares one state object with
 * the controller, so a name set later is seen by the converter built before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/bramblet_data_state_controller.hpp"
#include "game/utilities/bramblet_age_converter.hpp"
#include "game/utilities/dialog_content_converter.hpp"
#include "game/utilities/generic_type_extension.hpp"
#include "game/utilities/serializable_dictionary.hpp"

namespace game {
namespace {

TEST(BrambletAgeConverter, FormatsMonthsAndYears) {
  const BrambletAgeConverter converter;
  // The cases sit on both sides of each change of form: 11 and 12 where years begin, 13 and 25
  // with a single month left over, 24 with none.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "1 Month"},         {2, "2 Months"},         {11, "11 Months"}, {12, "1 Year"},
      {13, "1 Year 1 Month"}, {14, "1 Year 2 Months"}, {24, "2 Years"},   {25, "2 Years 1 Month"},
  };
  for (const auto& [months, text] : cases) EXPECT_EQ(converter.FormatAge(months), text) << months;
  for (int months : {0, -3}) {
    // EXPECT_THROW would check only the type; catching by hand lets the message be compared too.
    try {
      converter.FormatAge(months);
      FAIL() << months;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Month value must be positive. (Parameter 'months')");
    }
  }
}

TEST(DialogContentConverter, ReplacesEveryPlaceholderWithTheNameLiterally) {
  auto state = std::make_shared<BrambletDataState>();
  auto controller = std::make_shared<BrambletDataStateController>(state);
  const DialogContentConverter converter(controller);
  EXPECT_EQ(converter.FormatDialog("Hi {CharacterName}!"), "Hi !");  // not named yet
  // In regex_replace "$&" means the whole match, so a name that was not inserted literally would
  // bring the placeholder back.
  state->BrambletData.Name = "Pip$&";
  EXPECT_EQ(converter.FormatDialog("{CharacterName}, { CharacterName  } and {CharacterName}"),
            "Pip$&, Pip$& and Pip$&");
  EXPECT_EQ(converter.FormatDialog("No name here {Other}"), "No name here {Other}");
}

TEST(GenericTypeExtension, CountsInFirstOccurrenceOrder) {
  // 3 is met first and occurs three times, then 1 twice, then 2 once; a sorted result would begin
  // with 1.
  const std::vector<int> values = {3, 1, 3, 2, 1, 3};
  const auto frequency = GenericTypeExtension::GetFrequency<int>(values);
  std::vector<std::pair<int, int>> pairs(frequency.begin(), frequency.end());
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{3, 3}, {1, 2}, {2, 1}}));
  EXPECT_TRUE(GenericTypeExtension::GetFrequency<int>({}).empty());
}

TEST(SerializableDictionary, RoundTripsThroughItsListsAndRejectsMismatchedOrRepeatedKeys) {
  SerializableDictionary<int, std::string> dictionary;
  // Key 2 stands before 0 so that a container that sorts its keys would fail the order checks
  // below.
  platform::FromJsonInto(platform::Json::parse(R"({"keys":[2,0],"values":["b","a"]})"), dictionary);
  ASSERT_EQ(dictionary.size(), 2u);
  EXPECT_EQ(dictionary.begin()->first, 2);
  EXPECT_EQ(platform::ToJson(dictionary).dump(), R"({"keys":[2,0],"values":["b","a"]})");
  try {
    platform::FromJsonInto(platform::Json::parse(R"({"keys":[1,2],"values":["x"]})"), dictionary);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "The number of keys (2) must match the number of values (1) in "
                 "SerializableDictionary.");
  }
  // The lists have equal lengths, so the length check passes and the second 1 meets the key
  // already inserted.
  EXPECT_THROW(platform::FromJsonInto(platform::Json::parse(R"({"keys":[1,1],"values":["x","y"]})"),
                                      dictionary),
               std::invalid_argument);
}

}  // namespace
}  // namespace game
