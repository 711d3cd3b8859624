/*
 * Exercises scopes end to end: overriding, lifetimes, entry points, disposal, extra arguments and
 * injection. Each test builds a root through the fixture, which registers one shared journal, and
 * most behaviour is checked by comparing the lines that the parts wrote there. Taking the lines
 * also empties the journal, so a later check sees only what happened in between. Labels carry a
 * text that tells which scope or argument they came from.
 */
#include "platform/di/scope.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/console.hpp"
#include "platform/di/container_builder.hpp"

namespace platform::di {
namespace {

// What the objects under test did, in order.
struct Journal {
  std::vector<std::string> lines;
};

class IPart {
 public:
  virtual ~IPart() = default;
  virtual std::string Name() const = 0;
};

// A part that writes its entry-point calls and its disposal to the journal.
template <int N>
class Part final : public IPart,
                   public IDisposable,
                   public IStartEntryPoint,
                   public ITickEntryPoint,
                   public ILateTickEntryPoint,
                   public IFixedTickEntryPoint {
 public:
  using Dependencies = Deps<Journal>;
  using Interfaces = Types<IPart, IDisposable, IStartEntryPoint, ITickEntryPoint,
                           ILateTickEntryPoint, IFixedTickEntryPoint>;
  explicit Part(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

  // Reads only the number, so a part given a null journal can still be named; the other calls
  // write through the journal and need a real one.
  std::string Name() const override { return "part" + std::to_string(N); }
  void Start() override { Write("start"); }
  void Tick() override { Write("tick"); }
  void LateTick() override { Write("late"); }
  void FixedTick() override { Write("fixed"); }
  void Dispose() override { Write("dispose"); }

 private:
  void Write(const std::string& what) { journal_->lines.push_back(Name() + " " + what); }
  std::shared_ptr<Journal> journal_;
};

// Expected messages are built from the same type name the container prints, so the tests do not
// depend on its exact spelling.
template <class T>
std::string KeyName() {
  return std::string(TypeIdOf<T>().Name());
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<IPart>>& parts) {
  std::vector<std::string> names;
  for (const auto& p : parts) names.push_back(p->Name());
  return names;
}

class ScopeTest : public ::testing::Test {
 protected:
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();

  // The journal is registered before the test's own services, so the parts can receive it in this
  // root and, through parent lookup, in its children.
  std::shared_ptr<Scope> Root(const std::function<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    configure(builder);
    return builder.Build();
  }

  // Returns the lines written since the previous call and leaves the journal empty.
  std::vector<std::string> TakeLines() { return std::exchange(journal->lines, {}); }
};

class ILabel {
 public:
  virtual ~ILabel() = default;
  virtual std::string Text() const = 0;
};

class Label final : public ILabel {
 public:
  using Interfaces = Types<ILabel>;
  // The default lets the container build a Label without arguments, as it states no Dependencies.
  // The text "root" therefore marks a label the container made, against "child" or "given" for
  // those made by a test.
  explicit Label(std::string text = "root") : text_(std::move(text)) {}
  std::string Text() const override { return text_; }

 private:
  std::string text_;
};

// Exposes the label it was built with, which shows in which scope its dependency was looked up.
class Badge {
 public:
  using Dependencies = Deps<ILabel>;
  explicit Badge(std::shared_ptr<ILabel> label) : label(std::move(label)) {}
  std::shared_ptr<ILabel> label;
};

// Keeps the scope that built it, as a container facade does.
class ScopeHolder {
 public:
  using Dependencies = Deps<Scope>;
  explicit ScopeHolder(std::weak_ptr<Scope> scope) : scope(std::move(scope)) {}
  // A strong pointer would form a cycle with the scope, which keeps its Scoped objects, and
  // neither would be released.
  std::weak_ptr<Scope> scope;
};

TEST_F(ScopeTest, ChildResolvesThroughItsParentAndOverridesOnlyForItself) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Label>(Lifetime::Singleton).AsImplementedInterfaces();
    b.Register<Badge>(Lifetime::Singleton);
  });
  auto child = root->CreateChild([](ContainerBuilder& b) {
    b.RegisterInstance(std::make_shared<Label>("child")).As<ILabel>();
  });
  // The child's own binding is found first and ends the search, while the root never looks into
  // its children.
  EXPECT_EQ(child->Resolve<ILabel>()->Text(), "child");
  EXPECT_EQ(root->Resolve<ILabel>()->Text(), "root");
  // A single instance is built in the scope that registered it, with that scope's services.
  EXPECT_EQ(child->Resolve<Badge>()->label->Text(), "root");
  EXPECT_EQ(child->Resolve<Badge>(), root->Resolve<Badge>());
  EXPECT_EQ(child->Parent(), root);
}

TEST_F(ScopeTest, ScopedServiceOfTheParentIsBuiltInEachScopeWithThatScope) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<ScopeHolder>(Lifetime::Scoped);
    b.Register<Badge>(Lifetime::Transient);
    b.Register<Label>(Lifetime::Singleton).As<ILabel>();
  });
  auto child = root->CreateChild([](ContainerBuilder& b) {
    b.RegisterInstance(std::make_shared<Label>("child")).As<ILabel>();
  });
  EXPECT_EQ(root->Resolve<ScopeHolder>()->scope.lock(), root);
  auto holder = child->Resolve<ScopeHolder>();
  EXPECT_EQ(holder->scope.lock(), child);
  // The Badge is registered in the root, but a Transient one is built by the asking scope, so its
  // label lookup starts in the child.
  EXPECT_EQ(child->Resolve<Badge>()->label->Text(), "child");
  EXPECT_EQ(root->Resolve<Badge>()->label->Text(), "root");

  child.reset();  // the scope owns what it built, not the other way round
  // The holder is still alive here, but the variable was the child's last strong owner, as the
  // root keeps only a weak pointer.
  EXPECT_TRUE(holder->scope.expired());
}

TEST_F(ScopeTest, ResolveAllTakesOwnRegistrationsThenAncestorsScopedAndTransientOnes) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Part<1>>(Lifetime::Singleton).As<IPart>();
    b.Register<Part<2>>(Lifetime::Scoped).As<IPart>();
    // The null journal is harmless in this test because only the part's name is read.
    b.RegisterInstance(std::make_shared<Part<3>>(nullptr)).As<IPart>();
    b.Register<Part<4>>(Lifetime::Transient).As<IPart>();
  });
  auto middle = root->CreateChild([](ContainerBuilder& b) {
    b.Register<Part<5>>(Lifetime::Singleton).As<IPart>();
    b.Register<Part<6>>(Lifetime::Scoped).As<IPart>();
  });
  auto leaf = middle->CreateChild(
      [](ContainerBuilder& b) { b.Register<Part<7>>(Lifetime::Singleton).As<IPart>(); });

  EXPECT_EQ(Names(root->ResolveAll<IPart>()),
            (std::vector<std::string>{"part1", "part2", "part3", "part4"}));
  // Its own 5 and 6 come first, then 2 and 4 from the root. Parts 1 and 3 are single objects of
  // the root and are left out.
  EXPECT_EQ(Names(middle->ResolveAll<IPart>()),
            (std::vector<std::string>{"part5", "part6", "part2", "part4"}));
  // After its own 7 comes the nearest ancestor: 6 from the middle scope, without the Singleton 5,
  // then 2 and 4 from the root.
  EXPECT_EQ(Names(leaf->ResolveAll<IPart>()),
            (std::vector<std::string>{"part7", "part6", "part2", "part4"}));
  // Index 2 in the leaf and index 1 in the root are both part2, yet different objects, since a
  // Scoped service is built once per scope. The next check shows that the leaf reuses its own
  // copy.
  EXPECT_NE(leaf->ResolveAll<IPart>()[2], root->ResolveAll<IPart>()[1]);
  EXPECT_EQ(leaf->ResolveAll<IPart>()[2], leaf->ResolveAll<IPart>()[2]);
}

TEST_F(ScopeTest, EntryPointsRunInRegistrationOrderAndStartOnce) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Part<1>>(Lifetime::Singleton).AsImplementedInterfaces();
    b.Register<Part<2>>(Lifetime::Singleton).AsSelf();  // its own class only: never called
    // Bound to the tick contract alone, so although the class also implements the other entry
    // points and disposal, only its tick reaches the journal.
    b.Register<Part<3>>(Lifetime::Singleton).As<ITickEntryPoint>();
  });
  root->Tick();  // starts the scope first
  // Has no effect, as the tick above already started the scope; the expected lines hold a single
  // start.
  root->Start();
  root->LateTick();
  root->FixedTick();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"part1 start", "part1 tick", "part3 tick",
                                                   "part1 late", "part1 fixed"}));
  root->Resolve<Part<2>>();  // built when first asked for
  root->Dispose();
  // Ticking a disposed scope does nothing and does not throw.
  root->Tick();
  // Part2 was built and part3 ticked, but neither is bound as IDisposable, so only part1 is
  // disposed.
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"part1 dispose"}));
}

TEST_F(ScopeTest, EachScopeRunsItsOwnCopyOfAnAncestorsScopedEntryPoint) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Part<1>>(Lifetime::Scoped).AsImplementedInterfaces();
    b.Register<Part<2>>(Lifetime::Singleton).AsImplementedInterfaces();
  });
  root->Start();
  auto child = root->CreateChild([](ContainerBuilder& b) {
    b.Register<Part<3>>(Lifetime::Singleton).AsImplementedInterfaces();
  });
  child->Start();
  child->Dispose();
  // The child starts its own part3 before its copy of the root's Scoped part1, and the root's
  // Singleton part2 is not run again. Building followed that same order, so disposal reverses it:
  // part1, then part3. The root is still alive at this point, so its own parts write no dispose
  // line.
  EXPECT_EQ(TakeLines(),
            (std::vector<std::string>{"part1 start", "part2 start", "part3 start", "part1 start",
                                      "part1 dispose", "part3 dispose"}));
}

class Faulty final : public ITickEntryPoint {
 public:
  using Interfaces = Types<ITickEntryPoint>;
  void Tick() override { throw std::runtime_error("tick failed"); }
};

TEST_F(ScopeTest, AThrowingEntryPointIsReportedAndTheNextOneStillRuns) {
  auto root = Root([](ContainerBuilder& b) {
    // Registered before the part, so the part's tick can appear only if the run goes on after the
    // exception.
    b.Register<Faulty>(Lifetime::Singleton).AsImplementedInterfaces();
    b.Register<Part<1>>(Lifetime::Singleton).As<ITickEntryPoint>();
  });
  ConsoleCapture console;
  root->Tick();
  EXPECT_TRUE(console.Contains("tick failed"));
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"part1 tick"}));
}

class Chain final : public IDisposable {
 public:
  using Dependencies = Deps<Journal, IPart>;
  using Interfaces = Types<IDisposable>;
  Chain(std::shared_ptr<Journal> journal, std::shared_ptr<IPart> part)
      : journal_(std::move(journal)), part_(std::move(part)) {}
  // Uses the part while being disposed, so it relies on being disposed before the part it depends
  // on.
  void Dispose() override { journal_->lines.push_back("chain on " + part_->Name() + " dispose"); }

 private:
  std::shared_ptr<Journal> journal_;
  std::shared_ptr<IPart> part_;
};

TEST_F(ScopeTest, DisposalGoesChildrenFirstThenLastBuiltFirst) {
  auto root = Root([this](ContainerBuilder& b) {
    b.Register<Part<1>>(Lifetime::Singleton).As<IPart>().As<IDisposable>();
    // AsImplementedInterfaces binds it as IDisposable only; AsSelf is needed for the test to
    // resolve it by its class.
    b.Register<Chain>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    b.Register<Part<2>>(Lifetime::Singleton).AsSelf();                         // not as IDisposable
    b.RegisterInstance(std::make_shared<Part<3>>(journal)).As<IDisposable>();  // given, not built
  });
  auto child = root->CreateChild([](ContainerBuilder& b) {
    b.Register<Part<4>>(Lifetime::Transient).As<IDisposable>().AsSelf();
  });
  // Resolving Chain builds part1 on the way. Part1 finishes first and enters the owned list first,
  // so it is disposed after Chain.
  root->Resolve<Chain>();
  root->Resolve<Part<2>>();
  // Two resolutions of a Transient give two objects, and the child owns both although the test
  // drops them at once; hence two part4 lines below.
  child->Resolve<Part<4>>();
  child->Resolve<Part<4>>();

  root->Dispose();
  // The second call must add no lines.
  root->Dispose();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"part4 dispose", "part4 dispose",
                                                   "chain on part1 dispose", "part1 dispose"}));
  EXPECT_TRUE(child->IsDisposed());
  try {
    root->Resolve<Chain>();
    FAIL() << "no error";
  } catch (const ResolutionError& e) {
    EXPECT_EQ(e.what(), "Cannot resolve " + KeyName<Chain>() + ": its scope has been disposed");
  }
  // Null stands for a missing registration only; a disposed scope throws even from TryResolve.
  EXPECT_THROW(child->TryResolve<IPart>(), ResolutionError);
  EXPECT_THROW(root->CreateChild(), ResolutionError);
}

TEST_F(ScopeTest, DroppingAScopeDisposesIt) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Part<1>>(Lifetime::Singleton).AsImplementedInterfaces();
  });
  auto child = root->CreateChild([](ContainerBuilder& b) {
    b.Register<Part<2>>(Lifetime::Singleton).AsImplementedInterfaces();
  });
  TakeLines();
  child.reset();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"part2 dispose"}));
  // The child held its parent strongly, so the root can go only now that the child is gone and
  // this last pointer is dropped.
  root.reset();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"part1 dispose"}));
}

// Parameters: a label, a number, a badge and a label again.
class Widget final : public IDisposable {
 public:
  using Dependencies = Deps<ILabel, int, Badge, ILabel>;
  // The two labels show that one argument can fill several parameters. The number is not a class,
  // so it can come only from an extra argument.
  Widget(std::shared_ptr<ILabel> first, int number, std::shared_ptr<Badge> badge,
         std::shared_ptr<ILabel> second)
      : first(std::move(first)),
        number(number),
        badge(std::move(badge)),
        second(std::move(second)) {}
  void Dispose() override { disposed = true; }

  std::shared_ptr<ILabel> first;
  int number;
  std::shared_ptr<Badge> badge;
  std::shared_ptr<ILabel> second;
  bool disposed = false;
};

TEST_F(ScopeTest, InstantiateOffersExtraArgumentsBeforeTheScope) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Label>(Lifetime::Singleton).As<ILabel>();
    b.Register<Badge>(Lifetime::Transient);
  });
  auto given = std::make_shared<Label>("given");
  // Arguments are matched by type, not by position: the string fits no parameter and is passed
  // over, the label fills both label parameters and 5 fills the number.
  auto widget = root->Instantiate<Widget>(std::string("ignored"), given, 5);
  EXPECT_EQ(widget->first, given);
  EXPECT_EQ(widget->number, 5);
  // No Badge was given, so the scope builds it. Extra arguments do not reach nested builds, so its
  // label is the registered one, not the given one.
  EXPECT_EQ(widget->badge->label->Text(), "root");
  EXPECT_EQ(widget->second, given);  // one argument fills every parameter it fits

  std::shared_ptr<Label> none;  // a null argument fits nothing
  // The null label is skipped and the search goes on to the later argument that fits.
  auto fromScope = root->Instantiate<Widget>(none, 7, given);
  EXPECT_EQ(fromScope->first, given);

  // With no usable label among the arguments, the registered one is taken.
  auto other = root->Instantiate<Widget>(none, 8);
  EXPECT_EQ(other->first->Text(), "root");
  EXPECT_NE(other, widget);

  root->Dispose();
  EXPECT_FALSE(widget->disposed);  // an instantiated object belongs to its caller
}

TEST_F(ScopeTest, InstantiateFailsNamingTheMissingDependency) {
  auto root = Root([](ContainerBuilder&) {});
  try {
    root->Instantiate<Badge>();
    FAIL() << "no error";
  } catch (const ResolutionError& e) {
    // Badge itself is not registered, yet it is named in the chain because Instantiate also puts a
    // frame on the build stack.
    EXPECT_EQ(e.what(), "No registration for " + KeyName<ILabel>() + ", needed while building " +
                            KeyName<Badge>());
  }
}

// Built elsewhere (say an engine component); receives its services through Construct.
class Component {
 public:
  using InjectDependencies = Deps<ILabel, All<IPart>>;
  void Construct(std::shared_ptr<ILabel> label, std::vector<std::shared_ptr<IPart>> parts) {
    this->label = std::move(label);
    this->parts = std::move(parts);
    // Counts the calls, so a second injection of the same object would show.
    ++constructed;
  }
  std::shared_ptr<ILabel> label;
  std::vector<std::shared_ptr<IPart>> parts;
  int constructed = 0;
};

// Inherits InjectDependencies and Construct and adds constructor Dependencies, so it takes both
// steps: the constructor first, then Construct.
class BuiltAndInjected : public Component {
 public:
  using Dependencies = Deps<Journal>;
  explicit BuiltAndInjected(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
  std::shared_ptr<Journal> journal;
};

TEST_F(ScopeTest, InjectCallsConstructWithItsDependencies) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Label>(Lifetime::Singleton).As<ILabel>();
    b.Register<Part<1>>(Lifetime::Transient).As<IPart>();
    b.Register<BuiltAndInjected>(Lifetime::Singleton);
  });
  // Made by the test and passed by reference: Inject fills it without building or owning it.
  Component component;
  root->Inject(component);
  EXPECT_EQ(component.label->Text(), "root");
  EXPECT_EQ(Names(component.parts), (std::vector<std::string>{"part1"}));

  auto built = root->Resolve<BuiltAndInjected>();
  EXPECT_EQ(built->journal, journal);
  // Construct must run exactly once whether the object comes from a registration or, as in the
  // next check, from Instantiate.
  EXPECT_EQ(built->constructed, 1);
  EXPECT_EQ(root->Instantiate<BuiltAndInjected>()->constructed, 1);
}

}  // namespace
}  // namespace platform::di
