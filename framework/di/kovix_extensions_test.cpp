#include "framework/di/kovix_extensions.hpp"

#include <gtest/gtest.h>

#include "framework/di/kovix_utils.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "platform/di/container_builder.hpp"

namespace framework {
namespace {

using platform::di::ContainerBuilder;
using platform::di::Deps;
using platform::di::Lifetime;
using platform::di::Types;

class IShape {
 public:
  virtual ~IShape() = default;
  virtual const char* Name() const = 0;
};
class AbstractShape : public IShape {};
class Square : public AbstractShape {
 public:
  using Interfaces = Types<IShape>;
  const char* Name() const override { return "square"; }
};
class RoundedSquare final : public Square {
 public:
  const char* Name() const override { return "rounded"; }
};
class Circle final : public IShape {
 public:
  const char* Name() const override { return "circle"; }
};
struct Unrelated {};

using Discovered = Types<Unrelated, IShape, AbstractShape, Square, Circle, RoundedSquare>;

static_assert(std::is_same_v<ReflectionExtensions::GetDerivedTypes<IShape, Discovered>,
                             Types<Square, Circle, RoundedSquare>>);
static_assert(std::is_same_v<ReflectionExtensions::GetDerivedTypes<Square, Discovered>,
                             Types<Square, RoundedSquare>>);
static_assert(
    std::is_same_v<ReflectionExtensions::GetDerivedTypes<Circle, Types<Square>>, Types<>>);
static_assert(
    std::is_same_v<ReflectionExtensions::GetSingleDerivedType<AbstractShape, Types<Circle, Square>>,
                   Square>);
static_assert(std::is_same_v<ReflectionExtensions::Concat<Types<Circle>, Types<>, Types<Square>>,
                             Types<Circle, Square>>);

TEST(ReflectionExtensions, ForEachTypeVisitsInListOrder) {
  std::vector<std::string> names;
  ReflectionExtensions::ForEachType(ReflectionExtensions::GetDerivedTypes<IShape, Discovered>{},
                                    [&]<class T>() { names.push_back(T().Name()); });
  EXPECT_EQ(names, (std::vector<std::string>{"square", "circle", "rounded"}));
}

TEST(KovixUtils, RegistersTheFirstSubclassUnderTheReplaceableClassOnly) {
  ContainerBuilder builder;
  KovixUtils::RegisterFromDerivedType<Square, Discovered>(builder);
  KovixUtils::RegisterFromDerivedType<Circle, Discovered>(builder, Lifetime::Transient);
  auto scope = builder.Build();

  EXPECT_STREQ(scope->Resolve<Square>()->Name(), "rounded");
  EXPECT_EQ(scope->Resolve<Square>(), scope->Resolve<Square>());
  EXPECT_EQ(scope->TryResolve<RoundedSquare>(), nullptr);
  EXPECT_EQ(scope->TryResolve<IShape>(), nullptr);
  EXPECT_STREQ(scope->Resolve<Circle>()->Name(), "circle");
  EXPECT_NE(scope->Resolve<Circle>(), scope->Resolve<Circle>());
}

struct Counter {
  static inline int built = 0;
  Counter() { ++built; }
};

TEST(KovixExtensions, AutoResolveBuildsTheServiceWithTheScope) {
  Counter::built = 0;
  ContainerBuilder builder;
  builder.Register<Counter>(Lifetime::Singleton);
  KovixExtensions::AutoResolve<Counter>(builder);
  auto scope = builder.Build();
  EXPECT_EQ(Counter::built, 1);
  scope->Resolve<Counter>();
  EXPECT_EQ(Counter::built, 1);
}

TEST(KovixExtensions, AsInterfacesAndSelfBindsBoth) {
  ContainerBuilder builder;
  KovixExtensions::AsInterfacesAndSelf(builder.Register<Square>(Lifetime::Singleton));
  auto scope = builder.Build();
  EXPECT_EQ(scope->Resolve<IShape>(), scope->Resolve<Square>());
}

struct Holder {
  using Dependencies = Deps<Square, int>;
  Holder(std::shared_ptr<Square> square, int n) : square(std::move(square)), n(n) {}
  std::shared_ptr<Square> square;
  int n;
};

TEST(KovixExtensions, InstantiateBuildsAnUnregisteredClass) {
  ContainerBuilder builder;
  builder.Register<Square>(Lifetime::Singleton);
  auto scope = builder.Build();
  auto holder = KovixExtensions::Instantiate<Holder>(*scope, 3);
  EXPECT_EQ(holder->square, scope->Resolve<Square>());
  EXPECT_EQ(holder->n, 3);
}

}  // namespace
}  // namespace framework
