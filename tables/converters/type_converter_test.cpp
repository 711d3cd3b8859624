/*
 * Checks how cell text becomes typed values, from numbers and words through containers, dates and
 * byte arrays to JSON objects. Convert takes the converter for T from the cache that CsvHelper
 * shares and runs it through ConvertInto. Failure wraps Convert and turns an exception into its
 * message, so a test can compare the exact text, built by CannotConvert, or just ask that the
 * result is not "converted".
 */
#include "tables/converters/type_converter.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/date_time.hpp"
#include "platform/core/guid.hpp"
#include "platform/core/json.hpp"
#include "platform/core/math.hpp"
#include "tables/converters/byte_array_converter.hpp"
#include "tables/csv_helper.hpp"

namespace tables_test {

// The values are bits that combine, as 2 | 4 = 6 does below; -1 has all bits set.
enum class UnlockType { None = 0, IAP = 2, SoftCurrency = 4, Ads = 8, All = -1 };
TABLES_ENUM(UnlockType, None, IAP, SoftCurrency, Ads, All);

template <typename T>
T Convert(std::string_view text) {
  // Value-initialised, so a conversion that writes nothing still returns a defined T instead of an
  // indeterminate one.
  T value{};
  tables::ConvertInto(tables::CsvHelper::TypeConverterCache().GetConverter<T>(), text,
                      tables::TypeOf<T>(), &value);
  return value;
}

// The error text of a conversion that fails, or "converted".
template <typename T>
std::string Failure(std::string_view text) {
  try {
    Convert<T>(text);
    // Must differ from any error text, since EXPECT_NE against this word is how tests assert that
    // an exception was thrown.
    return "converted";
  } catch (const std::exception& e) {
    return e.what();
  }
}

// Written out by hand instead of calling TypeConverterException::CannotConvert, so a change to
// that format fails these tests; both texts must change together.
std::string CannotConvert(std::string_view text, std::string_view type) {
  return "The conversion cannot be performed.\n    Text: '" + std::string(text) +
         "'\n    MemberType: " + std::string(type) + "\n";
}

TEST(TypeConverter, IntegersTakeTheIntegerStyleWithinTheirRange) {
  EXPECT_EQ(Convert<int>("42"), 42);
  EXPECT_EQ(Convert<int>(" -7\t"), -7);
  EXPECT_EQ(Convert<int>("+3"), 3);
  EXPECT_EQ(Convert<std::int8_t>("-128"), -128);
  // The magnitude 9223372036854775808 is one above INT64_MAX, so parsing the digits as a positive
  // int64 and then negating would fail here.
  EXPECT_EQ(Convert<std::int64_t>("-9223372036854775808"), INT64_MIN);
  // A minus sign is accepted for an unsigned type as long as the value is zero; "-1" below is out
  // of range.
  EXPECT_EQ(Convert<std::uint32_t>("-0"), 0u);
  EXPECT_EQ(Convert<std::uint64_t>("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(Failure<int>("4.2"), CannotConvert("4.2", "int"));
  EXPECT_EQ(Failure<int>(""), CannotConvert("", "int"));
  for (const char* bad : {"1 2", "0x10", "1e3", "--1"}) {
    EXPECT_NE(Failure<int>(bad), "converted") << bad;
  }
  EXPECT_NE(Failure<std::int8_t>("128"), "converted");
  EXPECT_NE(Failure<std::uint16_t>("-1"), "converted");
}

TEST(TypeConverter, FloatsAreInvariantAndTakeGroupSeparators) {
  // The comma is a group separator, not a decimal mark, and groups need not have three digits:
  // "1,5" reads as 15.
  EXPECT_EQ(Convert<float>("1,5"), 15.0f);
  EXPECT_EQ(Convert<float>("1.5"), 1.5f);
  EXPECT_EQ(Convert<double>(" -2.5e3 "), -2500.0);
  EXPECT_EQ(Convert<double>(".5"), 0.5);
  EXPECT_EQ(Convert<double>("1,000.25"), 1000.25);
  EXPECT_EQ(Convert<double>("Infinity"), INFINITY);
  EXPECT_EQ(Convert<double>("-Infinity"), -INFINITY);
  // NaN is unequal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(Convert<float>("NaN")));
  // "inf" is refused although std::from_chars would take it, and a separator needs a digit before
  // it, so ",5" fails while ".5" passes.
  for (const char* bad : {"", ",5", "1.5x", "1e", "inf", "1.2.3"}) {
    EXPECT_NE(Failure<double>(bad), "converted") << bad;
  }
}

// Short decimals take a quicker path than the library parse: it must round the same.
TEST(TypeConverter, DecimalsRoundAsTheLibraryParseRounds) {
  // 16777217 is 2^24 + 1 and 9007199254740993 is 2^53 + 1, the first integers that float and
  // double respectively cannot hold, so each must be rounded. The twenty-digit number exceeds the
  // int64 range, and "-0" must keep its sign.
  for (const char* text : {"123.45", "0.1", "-0", "-0.0", "5.", "-.5", "16777217", "7.0000001",
                           "3.4028235", "9007199254740993", "99999999999.9", "0.000001",
                           "12345678901234567890", "00012.500"}) {
    const std::string_view view(text);
    double libraryDouble = 0;
    float libraryFloat = 0;
    std::from_chars(view.data(), view.data() + view.size(), libraryDouble);
    // Parsed straight to float, because narrowing the double would round twice and could differ in
    // the last bit.
    std::from_chars(view.data(), view.data() + view.size(), libraryFloat);
    const double asDouble = Convert<double>(text);
    const float asFloat = Convert<float>(text);
    // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&asDouble, &libraryDouble, sizeof(double)), 0) << text;
    EXPECT_EQ(std::memcmp(&asFloat, &libraryFloat, sizeof(float)), 0) << text;
  }
}

TEST(TypeConverter, BooleansTakeWordsInAnyCaseOrOneAndZero) {
  EXPECT_TRUE(Convert<bool>("true"));
  EXPECT_FALSE(Convert<bool>("FALSE"));
  EXPECT_TRUE(Convert<bool>(" True "));
  EXPECT_TRUE(Convert<bool>("1"));
  EXPECT_FALSE(Convert<bool>("0"));
  EXPECT_EQ(Failure<bool>("2"), CannotConvert("2", "bool"));
  EXPECT_NE(Failure<bool>(""), "converted");
}

TEST(TypeConverter, TextCharactersAndEnumerations) {
  EXPECT_EQ(Convert<std::string>(" as written "), " as written ");
  EXPECT_EQ(Convert<std::string>(""), "");
  EXPECT_EQ(Convert<char>("a"), 'a');
  EXPECT_EQ(Convert<char>(" b "), 'b');
  // A lone space is the character itself; trimming it as in " b " would leave nothing to convert.
  EXPECT_EQ(Convert<char>(" "), ' ');
  EXPECT_NE(Failure<char>("ab"), "converted");

  EXPECT_EQ(Convert<UnlockType>("IAP"), UnlockType::IAP);
  EXPECT_EQ(Convert<UnlockType>(" Ads "), UnlockType::Ads);
  EXPECT_EQ(Convert<UnlockType>("4"), UnlockType::SoftCurrency);
  EXPECT_EQ(Convert<UnlockType>("IAP, SoftCurrency"), static_cast<UnlockType>(6));
  EXPECT_EQ(Convert<UnlockType>("-1"), UnlockType::All);
  // Names are case-sensitive, unlike the words for bool, and a trailing comma leaves an empty name
  // that fails.
  for (const char* bad : {"iap", "Nope", "", "IAP,"}) {
    EXPECT_NE(Failure<UnlockType>(bad), "converted") << bad;
  }
}

TEST(TypeConverter, OptionalsAreEmptyForEmptyText) {
  EXPECT_EQ(Convert<std::optional<int>>(""), std::nullopt);
  EXPECT_EQ(Convert<std::optional<int>>("5"), 5);
  EXPECT_NE(Failure<std::optional<int>>("x"), "converted");
}

TEST(TypeConverter, ListsSplitAtEveryCommaWithoutTrimming) {
  EXPECT_EQ(Convert<std::vector<int>>(""), std::vector<int>{});
  // The split keeps the space in " 2"; the int conversion then accepts it, whereas the strings
  // below keep it.
  EXPECT_EQ(Convert<std::vector<int>>("1, 2"), (std::vector<int>{1, 2}));
  EXPECT_EQ(Convert<std::vector<std::string>>("iOS, Android,"),
            (std::vector<std::string>{"iOS", " Android", ""}));
  // The empty middle part is an element of its own, which int cannot convert, while optional<int>
  // below takes it as nullopt.
  EXPECT_NE(Failure<std::vector<int>>("1,,2"), "converted");
  EXPECT_EQ(Convert<std::vector<std::optional<int>>>("1,"),
            (std::vector<std::optional<int>>{1, std::nullopt}));
}

TEST(TypeConverter, DictionariesSplitItemsThenKeyAndValue) {
  using Map = std::unordered_map<std::string, int>;
  EXPECT_EQ(Convert<Map>(""), Map{});
  EXPECT_EQ(Convert<Map>("a:1,b:2"), (Map{{"a", 1}, {"b", 2}}));
  // Parts after the second are dropped, so 9 is ignored and, below, the URL keeps just "https".
  EXPECT_EQ(Convert<Map>("a:1:9"), (Map{{"a", 1}}));
  EXPECT_EQ((Convert<std::map<int, std::string>>("2:x")), (std::map<int, std::string>{{2, "x"}}));
  using Text = std::map<std::string, std::string>;
  EXPECT_EQ(Convert<Text>("url:https://x"), (Text{{"url", "https"}}));
  // A repeated key fails instead of overwriting, and the message quotes the whole cell and the map
  // type, not the item.
  EXPECT_EQ(Failure<Map>("a:1,a:2"),
            CannotConvert("a:1,a:2", tables::TypeOf<Map>().QualifiedName()));
  EXPECT_NE(Failure<Map>("a"), "converted");
  EXPECT_NE(Failure<Map>("a:x"), "converted");
}

TEST(TypeConverter, PairsAndTriplesSplitAtColons) {
  using Pair = std::pair<std::string, int>;
  EXPECT_EQ(Convert<Pair>("a:1"), (Pair{"a", 1}));
  EXPECT_EQ(Convert<Pair>("a:1:ignored"), (Pair{"a", 1}));
  EXPECT_EQ(Convert<Pair>(""), Pair{});
  EXPECT_NE(Failure<Pair>("a"), "converted");
  using Triple = std::tuple<int, int, std::string>;
  EXPECT_EQ(Convert<Triple>("1:2:c"), (Triple{1, 2, "c"}));
  EXPECT_NE(Failure<Triple>("1:2"), "converted");
}

TEST(TypeConverter, VectorsTakeTheirPartsSeparatedByBars) {
  EXPECT_EQ(Convert<platform::Vector2>("1.5|-2"), platform::Vector2(1.5f, -2));
  EXPECT_EQ(Convert<platform::Vector2>("3|4"), platform::Vector2(3, 4));
  EXPECT_EQ(Convert<platform::Vector3>("1|2|3"), platform::Vector3(1, 2, 3));
  EXPECT_EQ(Convert<std::optional<platform::Vector2>>(""), std::nullopt);
  for (const char* bad : {"3", "1|2|3", "1|x", "1,2"}) {
    EXPECT_NE(Failure<platform::Vector2>(bad), "converted") << bad;
  }
  EXPECT_EQ(Convert<platform::Vector2>(""), platform::Vector2());
}

TEST(TypeConverter, DatesTakeExactlyTheRoundTripFormAndGiveTheZeroDateOtherwise) {
  // The +02:00 offset is subtracted, giving 08:00 UTC, and the seven fraction digits count ticks,
  // so .1234567 adds 1234567.
  const auto utc = Convert<platform::DateTime>("2024-05-01T10:00:00.1234567+02:00");
  EXPECT_EQ(utc.Kind(), platform::DateTimeKind::Utc);
  EXPECT_EQ(utc.Ticks(), platform::DateTime(2024, 5, 1, 8, 0, 0).Ticks() + 1234567);
  const auto zulu = Convert<platform::DateTime>("2024-05-01T10:00:00.0000000Z");
  EXPECT_EQ(zulu, platform::DateTime(2024, 5, 1, 10, 0, 0));
  EXPECT_EQ(zulu.Kind(), platform::DateTimeKind::Utc);
  const auto asWritten = Convert<platform::DateTime>("2024-05-01T23:59:59.0000001");
  EXPECT_EQ(asWritten.Kind(), platform::DateTimeKind::Unspecified);
  EXPECT_EQ(asWritten.Ticks(), platform::DateTime(2024, 5, 1, 23, 59, 59).Ticks() + 1);
  // None of these throws. They include a missing fraction, 30 February, a one-digit offset hour,
  // and moments in 1752 and in the last second of 9999, which the converter does not accept.
  for (const char* none : {"", "2024-05-01", "2024-05-01T10:00:00Z", "2024-02-30T00:00:00.0000000",
                           "1752-12-31T23:59:59.9999999", "9999-12-31T23:59:59.0000001",
                           "2024-05-01T10:00:00.0000000+2:00"}) {
    EXPECT_EQ(Convert<platform::DateTime>(none), platform::DateTime()) << none;
  }
}

TEST(TypeConverter, ByteArraysAreHexadecimalWithAnOptionalPrefix) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(Convert<Bytes>("0x0A1B"), (Bytes{10, 27}));
  EXPECT_EQ(Convert<Bytes>("0a1b"), (Bytes{10, 27}));
  EXPECT_EQ(Convert<Bytes>(""), Bytes{});
  EXPECT_NE(Failure<Bytes>("0a1"), "converted");
  EXPECT_NE(Failure<Bytes>("0g"), "converted");

  using Options = tables::ByteArrayConverterOptions;
  // Runs a converter built with its own options, bypassing the cache so that no registration is
  // changed.
  const auto convert = [](const tables::ByteArrayConverter& converter, std::string_view text) {
    Bytes bytes;
    converter.ConvertFromString(text, tables::TypeOf<Bytes>(), &bytes);
    return bytes;
  };
  const tables::ByteArrayConverter dashes(Options::Hexadecimal | Options::HexDashes);
  EXPECT_EQ(dashes.ByteLength(), 3);
  EXPECT_EQ(dashes.HexStringPrefix(), "-");
  EXPECT_EQ(convert(dashes, "0A-1b"), (Bytes{10, 27}));
  EXPECT_EQ(convert(tables::ByteArrayConverter(Options::Base64), "AAEC/w=="),
            (Bytes{0, 1, 2, 255}));
  try {
    tables::ByteArrayConverter mixed(Options::Hexadecimal | Options::Base64);
    // Reached when the constructor accepts the mix, so the test cannot pass without the exception.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "ByteArrayConverter must be configured exclusively with HexDecimal options, or "
                 "exclusively with Base64 options.  Was Hexadecimal, Base64");
  }
}

TEST(TypeConverter, GuidsTakeTheStandardFormsAndFailOtherwise) {
  const auto guid = platform::Guid::TryParse("0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(Convert<platform::Guid>("{0F8FAD5B-D9CB-469F-A165-70867728950E}"), guid);
  EXPECT_EQ(Convert<platform::Guid>("0f8fad5bd9cb469fa16570867728950e"), guid);
  EXPECT_EQ(Failure<platform::Guid>(""),
            "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
}

TEST(TypeConverter, SetsWithoutAConverterOfTheirOwnAlwaysFail) {
  EXPECT_EQ(Failure<std::set<std::string>>("a;b"),
            "Converting IEnumerable types is not supported for a single field. If you want to do "
            "this, create your own ITypeConverter and register it in the TypeConverterFactory by "
            "calling AddConverter.");
}

struct Point {
  int X = 0;
  int Y = 0;
};
REFLECT(Point, X, Y);

class IReward {
 public:
  virtual ~IReward() = default;
  virtual int Value() const = 0;
};
struct CoinReward : IReward {
  int Value() const override { return Amount; }
  int Amount = 0;
};
REFLECT(CoinReward, Amount);
// Reflected like CoinReward but not registered for JSON, so its name in $type must be refused at
// the end of the last test.
struct GemReward : IReward {
  int Value() const override { return Amount; }
  int Amount = 0;
};
REFLECT(GemReward, Amount);

TEST(TypeConverter, OtherTypesAreJsonWithTypeNamesLimitedToRegisteredClasses) {
  EXPECT_EQ(Convert<Point>(R"({"X":3,"Y":-1})").Y, -1);
  EXPECT_EQ(Convert<Point>("").X, 0);
  EXPECT_EQ(Failure<Point>("{X:3}"), CannotConvert("{X:3}", "tables_test::Point"));

  platform::RegisterJsonType<CoinReward, IReward>();
  const auto reward = Convert<std::shared_ptr<IReward>>(R"({"$type":"CoinReward","Amount":5})");
  // ASSERT stops the test here if the cast fails, so reward is not dereferenced when null.
  ASSERT_NE(dynamic_cast<const CoinReward*>(reward.get()), nullptr);
  EXPECT_EQ(reward->Value(), 5);
  EXPECT_NE(Failure<std::shared_ptr<IReward>>(R"({"$type":"GemReward","Amount":5})"), "converted");
}

}  // namespace tables_test
