/*
 * Checks registration and resolution together by building small containers and looking at the
 * objects they give out. The greeter and counter classes make object identity visible: a text
 * tells which registration answered, and a running count tells whether an object is shared. The
 * later tests cover build callbacks and the exact messages for missing and circular dependencies.
 */
#include "platform/di/container_builder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::di {
namespace {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

class ICounter {
 public:
  virtual ~ICounter() = default;
  virtual int Next() = 0;
};

// Two bases, so a contract pointer differs from the object pointer for the second one.
class Greeter final : public IGreeter, public ICounter {
 public:
  using Interfaces = Types<IGreeter, ICounter>;
  // The default text lets the container build a Greeter without arguments, and "hello" then marks
  // that registration in the results.
  explicit Greeter(std::string text = "hello") : text_(std::move(text)) {}
  std::string Greet() const override { return text_; }
  // The count belongs to the object, so a continuing sequence proves that the same object was
  // resolved again.
  int Next() override { return ++count_; }

 private:
  std::string text_;
  int count_ = 0;
};

class Service {};

// The constructor parameters follow the order of Dependencies, with All<IGreeter> arriving as a
// vector.
class Chorus {
 public:
  using Dependencies = Deps<All<IGreeter>, ICounter>;
  Chorus(std::vector<std::shared_ptr<IGreeter>> greeters, std::shared_ptr<ICounter> counter)
      : greeters(std::move(greeters)), counter(std::move(counter)) {}
  std::vector<std::shared_ptr<IGreeter>> greeters;
  std::shared_ptr<ICounter> counter;
};

// Expected messages are built from the same type names the container uses, so they do not depend
// on how a compiler spells them.
template <class T>
std::string Name() {
  return std::string(TypeIdOf<T>().Name());
}

std::vector<std::string> Greetings(const std::vector<std::shared_ptr<IGreeter>>& greeters) {
  std::vector<std::string> texts;
  for (const auto& g : greeters) texts.push_back(g->Greet());
  return texts;
}

TEST(ContainerBuilder, LifetimesDecideHowManyObjectsThereAre) {
  struct Case {
    Lifetime lifetime;
    bool sameInOneScope;
    bool sameAcrossScopes;
  };
  // Scoped is the case that tells the two columns apart: one object within a scope, but another in
  // the child.
  for (const Case& c :
       {Case{Lifetime::Transient, false, false}, Case{Lifetime::Singleton, true, true},
        Case{Lifetime::Scoped, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.lifetime));
    ContainerBuilder builder;
    builder.Register<Service>(c.lifetime);
    auto root = builder.Build();
    auto child = root->CreateChild();
    auto inRoot = root->Resolve<Service>();
    // Both objects are alive during each comparison, so two Transient ones cannot happen to share
    // an address.
    EXPECT_EQ(inRoot == root->Resolve<Service>(), c.sameInOneScope);
    EXPECT_EQ(child->Resolve<Service>() == child->Resolve<Service>(), c.sameInOneScope);
    EXPECT_EQ(inRoot == child->Resolve<Service>(), c.sameAcrossScopes);
  }
}

TEST(ContainerBuilder, BindingDecidesWhichContractsSeeARegistration) {
  ContainerBuilder builder;
  builder.Register<Greeter>(Lifetime::Singleton).AsImplementedInterfaces();
  builder.Register<Service>(Lifetime::Singleton);  // no As: its own class
  auto scope = builder.Build();

  EXPECT_EQ(scope->Resolve<IGreeter>()->Greet(), "hello");
  EXPECT_EQ(scope->Resolve<ICounter>()->Next(), 1);
  EXPECT_EQ(scope->Resolve<ICounter>()->Next(), 2);  // one object behind both contracts
  // Binding to the interfaces alone leaves the class itself unregistered.
  EXPECT_EQ(scope->TryResolve<Greeter>(), nullptr);
  EXPECT_NE(scope->TryResolve<Service>(), nullptr);

  ContainerBuilder both;
  both.Register<Greeter>(Lifetime::Singleton).As<ICounter>().AsSelf();
  auto other = both.Build();
  // Only the contracts named are bound, so IGreeter is not found although Greeter implements it.
  EXPECT_EQ(other->TryResolve<IGreeter>(), nullptr);
  auto self = other->Resolve<Greeter>();
  // The cast moves the pointer to the ICounter base, which gives the address the container must
  // hand out; passing on the object's own address would not match.
  EXPECT_EQ(other->Resolve<ICounter>().get(), static_cast<ICounter*>(self.get()));
}

TEST(ContainerBuilder, EveryRegistrationFormCountsAndResolveGivesTheLast) {
  ContainerBuilder builder;
  // The only ICounter here, so its count records how often the factory below has run.
  builder.Register<Greeter>(Lifetime::Singleton).As<IGreeter>().As<ICounter>();
  auto given = std::make_shared<Greeter>("second");
  builder.RegisterInstance(given).As<IGreeter>();
  builder
      .RegisterFactory<Greeter>(
          [](Scope& scope) {
            return std::make_shared<Greeter>("third " +
                                             std::to_string(scope.Resolve<ICounter>()->Next()));
          },
          Lifetime::Transient)
      .As<IGreeter>();
  builder.Register<Chorus>(Lifetime::Transient);
  auto scope = builder.Build();

  // The last registration wins, and the factory runs for the first time, taking 1.
  EXPECT_EQ(scope->Resolve<IGreeter>()->Greet(), "third 1");
  auto all = scope->ResolveAll<IGreeter>();
  // The list keeps the order of registration. The factory is Transient, so it runs again and takes
  // 2.
  EXPECT_EQ(Greetings(all), (std::vector<std::string>{"hello", "second", "third 2"}));
  // A registered instance is handed out itself, not as a copy.
  EXPECT_EQ(all[1].get(), given.get());

  // An injected All<I> is the same list, resolved left to right before the next parameter.
  auto chorus = scope->Resolve<Chorus>();
  EXPECT_EQ(Greetings(chorus->greeters), (std::vector<std::string>{"hello", "second", "third 3"}));
  // Building the injected list took 3 from the shared counter, so the next value is 4.
  EXPECT_EQ(chorus->counter->Next(), 4);
}

TEST(ContainerBuilder, FactoryThatReturnsNothingIsAnError) {
  ContainerBuilder builder;
  builder.RegisterFactory<Service>([](Scope&) { return std::shared_ptr<Service>(); },
                                   Lifetime::Singleton);
  // Building succeeds, since the factory is not run until something asks for a Service.
  auto scope = builder.Build();
  EXPECT_THROW(scope->Resolve<Service>(), ResolutionError);
}

TEST(ContainerBuilder, BuildCallbacksRunInOrderOnTheBuiltScope) {
  std::vector<std::string> calls;
  ContainerBuilder builder;
  // Added before Greeter is registered, yet able to resolve it, because callbacks wait until the
  // scope has all registrations.
  builder.RegisterBuildCallback(
      [&](Scope& scope) { calls.push_back("first " + scope.Resolve<IGreeter>()->Greet()); });
  builder.Register<Greeter>(Lifetime::Singleton).As<IGreeter>();
  builder.RegisterBuildCallback([&](Scope&) { calls.push_back("second"); });
  auto scope = builder.Build();
  EXPECT_EQ(calls, (std::vector<std::string>{"first hello", "second"}));
  EXPECT_THROW(builder.Build(), std::logic_error);
}

struct NeedsCounter {
  using Dependencies = Deps<ICounter>;
  explicit NeedsCounter(std::shared_ptr<ICounter>) {}
};

struct Top {
  using Dependencies = Deps<NeedsCounter>;
  explicit Top(std::shared_ptr<NeedsCounter>) {}
};

TEST(ContainerBuilder, MissingRegistrationNamesTheTypeAndWhatNeededIt) {
  ContainerBuilder builder;
  builder.Register<NeedsCounter>(Lifetime::Singleton);
  builder.Register<Top>(Lifetime::Singleton);
  // Builds without complaint: the missing ICounter comes to light only when something that needs
  // it is resolved.
  auto scope = builder.Build();
  try {
    scope->Resolve<Top>();
    // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
    FAIL() << "no error";
  } catch (const ResolutionError& e) {
    EXPECT_TRUE(Name<ICounter>().ends_with("ICounter"));
    // The chain runs from the type asked for down to the one whose dependency is missing, so Top
    // comes before NeedsCounter.
    EXPECT_EQ(e.what(), "No registration for " + Name<ICounter>() + ", needed while building " +
                            Name<Top>() + " -> " + Name<NeedsCounter>());
  }
}

// Declared ahead because Hen names Egg in its dependencies before Egg is defined; a shared_ptr
// parameter accepts an incomplete type.
struct Egg;
struct Hen {
  using Dependencies = Deps<Egg>;
  explicit Hen(std::shared_ptr<Egg>) {}
};
struct Egg {
  using Dependencies = Deps<Hen>;
  explicit Egg(std::shared_ptr<Hen>) {}
};

TEST(ContainerBuilder, CircularDependencyIsReportedWithItsChain) {
  // The cycle has to be caught under each lifetime, whether or not the objects would be kept for
  // reuse.
  for (Lifetime lifetime : {Lifetime::Singleton, Lifetime::Scoped, Lifetime::Transient}) {
    ContainerBuilder builder;
    builder.Register<Hen>(lifetime);
    builder.Register<Egg>(lifetime);
    auto scope = builder.Build();
    try {
      scope->Resolve<Egg>();
      FAIL() << "no error";
    } catch (const ResolutionError& e) {
      // The chain starts at the type asked for and ends where it comes round again, so Egg appears
      // twice.
      EXPECT_EQ(e.what(), "Circular dependency: " + Name<Egg>() + " -> " + Name<Hen>() + " -> " +
                              Name<Egg>());
    }
  }
}

}  // namespace
}  // namespace platform::di
