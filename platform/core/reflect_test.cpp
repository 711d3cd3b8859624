/*
 * Checks the field lists at compile time, with assertions on their presence, length and names, and
 * at run time for visiting and copying. The records at the top cover a plain class, an empty one,
 * a base and derived pair split over two namespaces, and a class left without a list.
 */
#include "platform/core/reflect.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::records {

struct TavexCurrencyData {
  std::string Id = "coin";
  int Value = 5;
  int MaxValue = 100;
};
REFLECT(TavexCurrencyData, Id, Value, MaxValue);

struct BaseRecord {
  int Version = 1;
};
REFLECT(BaseRecord, Version);

// With no fields named, the macro yields an empty tuple, so the class still counts as Reflected.
struct Marker {};
REFLECT(Marker);

}  // namespace game::records

namespace game::other {

// A derived class in another namespace than its base: the base list is still found.
struct LevelRecord : records::BaseRecord {
  std::vector<int> Stars;
  bool Passed = false;
};
REFLECT_DERIVED(LevelRecord, records::BaseRecord, Stars, Passed);

// ReflectTag<Unlisted> does not convert to ReflectTag<BaseRecord>, so the base's list is no match
// for this class.
struct Unlisted : records::BaseRecord {
  int Hidden = 0;
};

}  // namespace game::other

namespace platform {
namespace {

using game::other::LevelRecord;
using game::records::TavexCurrencyData;

static_assert(Reflected<TavexCurrencyData>);
static_assert(Reflected<game::records::Marker>);
static_assert(!Reflected<game::other::Unlisted>, "a base's list does not stand in for a class");
static_assert(!Reflected<int>);
static_assert(FieldCount<TavexCurrencyData>() == 3);
static_assert(FieldCount<game::records::Marker>() == 0);
// One inherited field plus two of its own.
static_assert(FieldCount<LevelRecord>() == 3);
static_assert(std::get<1>(kFields<TavexCurrencyData>).name == "Value");

constexpr int SumOfIntegers() {
  TavexCurrencyData data;
  int sum = 0;
  ForEachField(data, [&](std::string_view, const auto& value) {
    // This has to be if constexpr: the visitor is instantiated for the string Id too, where the
    // addition would not compile. The two integers give 5 + 100 = 105.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, int>) sum += value;
  });
  return sum;
}
static_assert(SumOfIntegers() == 105, "usable in constant expressions");

template <typename T>
std::vector<std::string> NamesOf(const T& obj) {
  std::vector<std::string> names;
  ForEachField(obj, [&](std::string_view name, const auto&) { names.emplace_back(name); });
  return names;
}

TEST(Reflect, ListsFieldsInDeclarationOrderWithBaseFieldsFirst) {
  EXPECT_EQ(NamesOf(TavexCurrencyData{}), (std::vector<std::string>{"Id", "Value", "MaxValue"}));
  EXPECT_EQ(NamesOf(LevelRecord{}), (std::vector<std::string>{"Version", "Stars", "Passed"}));
}

TEST(Reflect, ForEachFieldWritesThroughANonConstObject) {
  LevelRecord record;
  ForEachField(record, [](std::string_view name, auto& value) {
    using V = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<V, int>) value = 7;
    // The comparison is evaluated before the assignment, so Passed becomes true; Stars matches
    // neither branch and stays empty.
    if constexpr (std::is_same_v<V, bool>) value = name == "Passed";
  });
  EXPECT_EQ(record.Version, 7);
  EXPECT_TRUE(record.Passed);
}

TEST(Reflect, CopyFieldsCopiesEveryListedFieldIncludingInheritedOnes) {
  LevelRecord loaded;
  loaded.Version = 3;
  loaded.Stars = {1, 2, 3};
  loaded.Passed = true;
  LevelRecord live;
  const LevelRecord* identity = &live;
  // Fields are assigned one by one into the existing object, so pointers and references to it stay
  // valid.
  CopyFields(loaded, live);
  EXPECT_EQ(&live, identity);
  EXPECT_EQ(live.Version, 3);
  EXPECT_EQ(live.Stars, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(live.Passed);
}

}  // namespace
}  // namespace platform
