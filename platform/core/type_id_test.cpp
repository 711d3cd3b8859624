/*
 * Checks that a type has one identity whatever its qualifiers, with readable names and a hash
 * taken from the name, and that an object's dynamic class is recognised once it has been
 * registered.
 */
#include "platform/core/type_id.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace outer {
struct Coins {};
struct Shape {
  virtual ~Shape() = default;
};
struct Circle : Shape {};
template <class T>
struct Box {};
}  // namespace outer

namespace platform {
namespace {

struct Declared;  // never defined

TEST(TypeId, NamesIndexesAndHashesOneTypeWhateverItsQualifiers) {
  const TypeId coins = TypeIdOf<outer::Coins>();
  EXPECT_EQ(coins, TypeIdOf<const outer::Coins&>());
  EXPECT_NE(coins, TypeIdOf<outer::Box<outer::Coins>>());
  EXPECT_NE(coins, TypeId());
  EXPECT_FALSE(TypeId());
  EXPECT_EQ(coins.Name(), "outer::Coins");
  EXPECT_EQ(coins.SimpleName(), "Coins");
  EXPECT_EQ(TypeIdOf<outer::Box<outer::Coins>>().SimpleName(), "Box<Coins>");
  EXPECT_EQ(coins.Hash(), detail::HashName("outer::Coins"));  // the same in every run
  EXPECT_NE(coins.Index(), TypeIdOf<int>().Index());
  EXPECT_EQ(TypeIdOf<Declared>().SimpleName(), "Declared");

  std::unordered_set<TypeId> set{coins, TypeIdOf<int>()};
  EXPECT_TRUE(set.contains(TypeIdOf<outer::Coins>()));
  // long is a type of its own, even where it is as wide as int.
  EXPECT_FALSE(set.contains(TypeIdOf<long>()));
}

TEST(TypeId, TheDynamicTypeOfAnObjectIsItsMostDerivedClass) {
  const outer::Circle circle;
  const outer::Shape shape;
  // The static type is matched before the table is searched, so Shape needs no registration.
  EXPECT_EQ(DynamicTypeIdOf<outer::Shape>(shape), TypeIdOf<outer::Shape>());
  // Order matters here: ClassTypeIdOf below registers Circle for the rest of the process, after
  // which the same lookup succeeds.
  EXPECT_EQ(DynamicTypeIdOf<outer::Shape>(circle), TypeId());  // not known as a class yet
  EXPECT_EQ(ClassTypeIdOf<outer::Circle>(), TypeIdOf<outer::Circle>());
  EXPECT_EQ(DynamicTypeIdOf<outer::Shape>(circle), TypeIdOf<outer::Circle>());
}

}  // namespace
}  // namespace platform
