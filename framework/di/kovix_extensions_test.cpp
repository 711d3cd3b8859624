/*
 * Checks the type-list helpers at compile time and the registration shorthands against real
 * scopes. A small family of shapes feeds the subclass search and then the replaceable-service
 * registration built on it. The later tests register settings, prefabs and scene components
 * through factories, build a scope, and resolve from it, because the factories do their loading
 * and report failures at that point. Where components are involved, the engine is declared before
 * the scope and so outlives it.
 */
#include "framework/di/kovix_extensions.hpp"

#include <gtest/gtest.h>

#include "framework/di/kovix_utils.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/engine/component_fields_json.hpp"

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
// Leaves Name unimplemented, so it is abstract and stands for the classes a search must pass over.
class AbstractShape : public IShape {};
// Not final, so that RoundedSquare can replace it; the subclass inherits Interfaces as well.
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

// IShape and AbstractShape drop out as abstract and Unrelated as no IShape. The rest keep the
// order of Discovered, not of inheritance.
static_assert(std::is_same_v<ReflectionExtensions::GetDerivedTypes<IShape, Discovered>,
                             Types<Square, Circle, RoundedSquare>>);
// Square counts as derived from itself, which is why FirstSubclassOr has to skip T when it looks
// for a replacement.
static_assert(std::is_same_v<ReflectionExtensions::GetDerivedTypes<Square, Discovered>,
                             Types<Square, RoundedSquare>>);
// No match gives an empty list, not a compile error.
static_assert(
    std::is_same_v<ReflectionExtensions::GetDerivedTypes<Circle, Types<Square>>, Types<>>);
// Circle comes first but is no AbstractShape, so the search goes on to Square.
static_assert(
    std::is_same_v<ReflectionExtensions::GetSingleDerivedType<AbstractShape, Types<Circle, Square>>,
                   Square>);
static_assert(std::is_same_v<ReflectionExtensions::Concat<Types<Circle>, Types<>, Types<Square>>,
                             Types<Circle, Square>>);

TEST(ReflectionExtensions, ForEachTypeVisitsInListOrder) {
  std::vector<std::string> names;
  // The callback makes each T with its default constructor, which works because the abstract
  // classes are already filtered out.
  ReflectionExtensions::ForEachType(ReflectionExtensions::GetDerivedTypes<IShape, Discovered>{},
                                    [&]<class T>() { names.push_back(T().Name()); });
  EXPECT_EQ(names, (std::vector<std::string>{"square", "circle", "rounded"}));
}

TEST(KovixUtils, RegistersTheFirstSubclassUnderTheReplaceableClassOnly) {
  ContainerBuilder builder;
  // The candidates are Square and RoundedSquare; Square is T itself and is skipped, so
  // RoundedSquare is registered. For Circle the list holds nothing but Circle, so the choice falls
  // back to T.
  KovixUtils::RegisterFromDerivedType<Square, Discovered>(builder);
  KovixUtils::RegisterFromDerivedType<Circle, Discovered>(builder, Lifetime::Transient);
  auto scope = builder.Build();

  EXPECT_STREQ(scope->Resolve<Square>()->Name(), "rounded");
  // No lifetime was given, so the default, Singleton, applies.
  EXPECT_EQ(scope->Resolve<Square>(), scope->Resolve<Square>());
  // The chosen class is bound as T alone: neither its own type nor the IShape in its Interfaces
  // can be resolved.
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
  // The count is static, so it is reset in case an earlier run in this process raised it.
  Counter::built = 0;
  ContainerBuilder builder;
  builder.Register<Counter>(Lifetime::Singleton);
  KovixExtensions::AutoResolve<Counter>(builder);
  auto scope = builder.Build();
  // Already 1 before anything is resolved by hand: the build callback did it. The Resolve below
  // returns that same instance and leaves the count at 1.
  EXPECT_EQ(Counter::built, 1);
  scope->Resolve<Counter>();
  EXPECT_EQ(Counter::built, 1);
}

TEST(KovixExtensions, AsInterfacesAndSelfBindsBoth) {
  ContainerBuilder builder;
  KovixExtensions::AsInterfacesAndSelf(builder.Register<Square>(Lifetime::Singleton));
  auto scope = builder.Build();
  // Both bindings lead to one registration, so the singleton is shared and not built once per
  // contract.
  EXPECT_EQ(scope->Resolve<IShape>(), scope->Resolve<Square>());
}

// Never registered. Dependencies lists the types in the order of the constructor's parameters.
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
  // The 3 fills the int, for which the container has no registration, and the Square comes from
  // the scope.
  auto holder = KovixExtensions::Instantiate<Holder>(*scope, 3);
  EXPECT_EQ(holder->square, scope->Resolve<Square>());
  EXPECT_EQ(holder->n, 3);
}

struct FeatureSettings {
  std::string clickButtonSound;
  bool vibrate = true;
  // Left out of REFLECT below, so reading the asset does not touch it and it keeps its initial 7.
  int unlisted = 7;
};
REFLECT(FeatureSettings, clickButtonSound, vibrate);
struct ThirdPartiesConfig {};
REFLECT(ThirdPartiesConfig);

TEST(KovixExtensions, RegisterResourceHandsOutAFreshCopyOfTheSettingsAsset) {
  ContainerBuilder builder;
  builder.RegisterInstance(std::make_shared<platform::storage::Resources>(
      BRAMBLET_TESTDATA_DIR "/di/testdata/Resources"));
  KovixExtensions::RegisterResource<FeatureSettings>(builder, "GameConfigs/FeatureSettings",
                                                     Lifetime::Transient);
  KovixExtensions::RegisterResource<ThirdPartiesConfig>(builder, "GameConfigs/ThirdPartiesConfig",
                                                        Lifetime::Singleton);
  auto scope = builder.Build();

  auto settings = scope->Resolve<FeatureSettings>();
  EXPECT_EQ(settings->clickButtonSound, "click_button");
  EXPECT_FALSE(settings->vibrate);
  EXPECT_EQ(settings->unlisted, 7);
  // Changes this copy alone. The next Resolve builds another from the asset, so it reads false
  // again.
  settings->vibrate = true;
  EXPECT_FALSE(scope->Resolve<FeatureSettings>()->vibrate);

  try {
    // Registering and building passed without the asset; it is missed when the type is first
    // resolved.
    scope->Resolve<ThirdPartiesConfig>();
    FAIL() << "a missing asset was resolved";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "GameConfigs/ThirdPartiesConfig not found");
  }
}

// Carries the injection mark, so the prefab factory hands it a Square through Construct. Square is
// not reflected and so cannot come from the prefab's data, while dragThreshold can.
class EventSystem final : public platform::Component, public InjectAttribute<EventSystem> {
 public:
  using InjectDependencies = Deps<Square>;
  void Construct(std::shared_ptr<Square> injected) { square = std::move(injected); }
  std::shared_ptr<Square> square;
  float dragThreshold = 0;
};
REFLECT(EventSystem, dragThreshold);

TEST(KovixExtensions, RegisterComponentInNewPrefabResourceMakesOneInjectedCopyUnderTheParent) {
  platform::TestLoop loop;
  platform::Engine engine(loop);
  engine.Components().Register<EventSystem>();
  auto& project = engine.CreateGameObject("ProjectScope");
  ContainerBuilder builder;
  builder.RegisterInstance(std::make_shared<platform::storage::Resources>(
      BRAMBLET_TESTDATA_DIR "/di/testdata/Resources"));
  builder.Register<Square>(Lifetime::Singleton);
  KovixExtensions::RegisterComponentInNewPrefabResource<EventSystem>(
      builder, "EventSystem", Lifetime::Singleton, &project.GetTransform());
  // Bound as platform::Component so that it can be resolved apart from the EventSystem
  // registration above. With no parent given, a copy would go to the top level.
  KovixExtensions::RegisterComponentInNewPrefabResource<EventSystem>(builder, "RootOverlayUI",
                                                                     Lifetime::Transient)
      .As<platform::Component>();
  auto scope = builder.Build();

  auto system = scope->Resolve<EventSystem>();
  // The singleton lifetime keeps the first copy, so a second Resolve does not instantiate the
  // prefab again.
  EXPECT_EQ(system, scope->Resolve<EventSystem>());
  EXPECT_EQ(system->GetTransform().Parent(), &project.GetTransform());
  EXPECT_EQ(system->Name(), "EventSystem");
  // The field starts at 0, so 10 shows that the prefab's value was read.
  EXPECT_EQ(system->dragThreshold, 10);
  EXPECT_EQ(system->square, scope->Resolve<Square>());

  try {
    scope->Resolve<platform::Component>();
    FAIL() << "a missing prefab was resolved";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "RootOverlayUI not found");
  }
}

TEST(KovixExtensions, ComponentsAreFoundAndMadeInTheEngineOfTheScopesRuntime) {
  platform::TestLoop loop;
  platform::Engine engine(loop);
  engine.Components().Register<EventSystem>();
  EventSystem& placed = engine.CreateGameObject("Placed").AddComponent<EventSystem>();
  platform::TestLoop otherLoop;
  // With a second engine as the current one, code that fell back to Engine::Current() would use
  // the wrong engine and fail the checks below.
  platform::Engine other(otherLoop);  // built last, so the current one
  ASSERT_EQ(&platform::Engine::Current(), &other);
  ContainerBuilder builder;
  // The empty owner makes this a pointer that does not own the runtime, so the scope will not
  // delete it. The engine must therefore outlive the scope, as the order of declaration ensures.
  builder.RegisterInstance(
      std::shared_ptr<platform::Runtime>(std::shared_ptr<void>(), &engine.GetRuntime()));
  builder.RegisterInstance(std::make_shared<platform::storage::Resources>(
      BRAMBLET_TESTDATA_DIR "/di/testdata/Resources"));
  builder.Register<Square>(Lifetime::Singleton);
  KovixExtensions::RegisterComponentInHierarchy<EventSystem>(builder, Lifetime::Singleton);
  KovixExtensions::RegisterComponentInNewPrefabResource<EventSystem>(builder, "EventSystem",
                                                                     Lifetime::Transient)
      .As<platform::Component>();
  auto scope = builder.Build();

  EXPECT_EQ(scope->Resolve<EventSystem>().get(), &placed);
  // No parent was given, so the factory takes its engine from the scope's runtime.
  EXPECT_EQ(&scope->Resolve<platform::Component>()->GetGameObject().GetEngine(), &engine);
}

}  // namespace
}  // namespace framework
