/*
 * Checks the registry from outside: which converter each kind of type gets, how registrations
 * override it, and that threads can look up and register at once. Most tests build their own
 * registry; the one that reads tables registers through CsvHelper and has to put the usual
 * converter back. Converters that ignore their text make it visible which one ran.
 */
#include "tables/converters/type_converter_cache.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tables/converters/byte_array_converter.hpp"
#include "tables/converters/enum_converter.hpp"
#include "tables/converters/enumerable_converter.hpp"
#include "tables/converters/list_generic_converter.hpp"
#include "tables/converters/nullable_converter.hpp"
#include "tables/converters/number_converter.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace tables_test {

enum class Color { Red, Green };
TABLES_ENUM(Color, Red, Green);

// Writes a fixed value, whatever the text.
template <typename T>
class FixedConverter : public tables::ITypeConverter {
 public:
  // The value is fixed at construction, so one instance can be shared between threads.
  explicit FixedConverter(T value) : value_(value) {}
  bool ConvertFromString(std::string_view, const tables::TypeDescriptor&,
                         void* value) const override {
    *static_cast<T*>(value) = value_;
    return true;
  }

 private:
  T value_;
};

// The pointer form of dynamic_cast gives null on a mismatch, so a wrong converter fails the
// expectation instead of throwing.
template <typename Converter, typename T>
bool Is(tables::TypeConverterCache& cache) {
  return dynamic_cast<const Converter*>(&cache.GetConverter<T>()) != nullptr;
}

TEST(TypeConverterCache, FamilyRulesPickTheirConvertersAndRememberThem) {
  tables::TypeConverterCache cache;
  EXPECT_TRUE((Is<tables::Int32Converter, int>(cache)));
  // A byte vector is also a vector, yet its exact registration comes before the list rule.
  EXPECT_TRUE((Is<tables::ByteArrayConverter, std::vector<std::uint8_t>>(cache)));
  EXPECT_TRUE((Is<tables::ListGenericConverter, std::vector<int>>(cache)));
  EXPECT_TRUE((Is<tables::EnumConverter, Color>(cache)));
  EXPECT_TRUE((Is<tables::NullableConverter, std::optional<int>>(cache)));
  EXPECT_TRUE((Is<tables::EnumerableConverter, std::set<int>>(cache)));
  // Equal addresses show that the made converter is kept and not created anew per lookup.
  EXPECT_EQ(&cache.GetConverter<Color>(), &cache.GetConverter<Color>());
  EXPECT_EQ(&cache.GetConverter<std::optional<int>>(), &cache.GetConverter<std::optional<int>>());
}

TEST(TypeConverterCache, RegisteredConvertersWinAndReplaceEarlierOnes) {
  tables::TypeConverterCache cache;
  int value = 0;
  cache.AddConverter<int>(std::make_shared<FixedConverter<int>>(7));
  // The text says 1, so a result of 7 can only come from the registered converter. This lookup
  // also fills the thread's table.
  cache.GetConverter<int>().ConvertFromString("1", tables::TypeOf<int>(), &value);
  EXPECT_EQ(value, 7);
  // The second registration must make that entry stale; otherwise the next lookup would still give
  // 7.
  cache.AddConverter<int>(std::make_shared<FixedConverter<int>>(8));
  cache.GetConverter<int>().ConvertFromString("1", tables::TypeOf<int>(), &value);
  EXPECT_EQ(value, 8);

  // The enumeration converter serves enumerations that have not had one made yet.
  cache.AddConverter<tables::AnyEnum>(std::make_shared<FixedConverter<Color>>(Color::Green));
  // This registry has not looked up Color yet. An earlier lookup would have remembered an
  // EnumConverter for it, which would win over AnyEnum.
  Color color = Color::Red;
  cache.GetConverter<Color>().ConvertFromString("Red", tables::TypeOf<Color>(), &color);
  EXPECT_EQ(color, Color::Green);

  // A template's converter serves its closed types that no earlier rule takes.
  const auto setConverter = std::make_shared<FixedConverter<std::set<int>>>(std::set<int>{1});
  cache.AddConverter(tables::GenericDefinitionOf<std::set>(), setConverter);
  EXPECT_EQ(&cache.GetConverter<std::set<int>>(), setConverter.get());
  // std::list has no converter for its template and falls through to the sequence rule.
  EXPECT_TRUE((Is<tables::EnumerableConverter, std::list<int>>(cache)));

  try {
    cache.AddConverter<int>(nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("typeConverter"), std::string::npos);
  }
}

TEST(TypeConverterCache, ANullableConverterNeedsAnOptionalType) {
  tables::TypeConverterCache cache;
  try {
    // The constructor is called directly because the registry makes this converter for optional
    // types only.
    tables::NullableConverter converter(tables::TypeOf<int>(), cache);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "type is not a nullable type.");
  }
}

struct Row {
  std::string Id;
  int Value = 0;
};
REFLECT(Row, Id, Value);

class RowBlueprint : public tables::GenericBlueprintReaderByRow<std::string, Row, RowBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Row"};
};

TEST(TypeConverterCache, ARegisteredConverterServesEveryTableReadAfterwards) {
  // Read before the registration, so this table must keep the parsed 1 although the converter
  // changes later.
  RowBlueprint before;
  before.DeserializeFromCsv("Id,Value\na,1\n").Result();
  tables::CsvHelper::RegisterTypeConverter<int>(std::make_shared<FixedConverter<int>>(99));
  RowBlueprint after;
  after.DeserializeFromCsv("Id,Value\na,1\n").Result();
  // The registration outlasts this test's objects, so the usual integer converter is restored
  // before the checks.
  tables::CsvHelper::RegisterTypeConverter<int>(std::make_shared<tables::Int32Converter>());
  EXPECT_EQ(before["a"].Value, 1);
  EXPECT_EQ(after["a"].Value, 99);
}

TEST(TypeConverterCache, LookupsAndRegistrationsFromManyThreadsAgree) {
  tables::TypeConverterCache cache;
  std::atomic<bool> wrong{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      // Repeated lookups mix hits in the thread's table with locked lookups after each
      // registration.
      for (int i = 0; i < 500; ++i) {
        int value = 0;
        cache.GetConverter<int>().ConvertFromString("5", tables::TypeOf<int>(), &value);
        std::optional<int> optional;
        cache.GetConverter<std::optional<int>>().ConvertFromString(
            "6", tables::TypeOf<std::optional<int>>(), &optional);
        // The plain integer is 5 until the first registration and 1 after it. The optional's
        // converter binds the integer converter it finds when made, so it gives 6 or 1 depending
        // on which came first.
        if ((value != 5 && value != 1) || (optional != 6 && optional != 1)) wrong = true;
      }
    });
  }
  threads.emplace_back([&] {
    // Each pass replaces the converter while the other threads may still be using the old one,
    // which the registry keeps alive.
    for (int i = 0; i < 200; ++i) cache.AddConverter<int>(std::make_shared<FixedConverter<int>>(1));
  });
  // All threads must end before the registry and the flag they refer to go out of scope.
  for (auto& thread : threads) thread.join();
  EXPECT_FALSE(wrong);
}

}  // namespace tables_test
