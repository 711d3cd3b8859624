/*
 * Checks that a container resolved as IDependencyContainer answers from the scope it came from,
 * and that it injects game objects. Root builds a scope with the wrapper, a log and a label; tests
 * get the wrapper from it and compare its answers with the scope's own. The component tests use
 * one marked and one unmarked view, which differ in whether injection reaches them.
 */
#include "framework/di/kovix_wrapper.hpp"

#include <gtest/gtest.h>

#include "framework/di/inject_attribute.hpp"
#include "framework/di/kovix_extensions.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/di/resolution_error.hpp"
#include "platform/engine/engine.hpp"

namespace framework {
namespace {

using platform::di::ContainerBuilder;
using platform::di::Deps;
using platform::di::Lifetime;
using platform::di::Types;

class ILog {
 public:
  virtual ~ILog() = default;
};
class Log final : public ILog {
 public:
  using Interfaces = Types<ILog>;
};

// Registered again in a child scope by one test, so comparing pointers tells which scope answered.
struct Label {
  int value = 0;
};

// Built at run time with some parameters given and the rest from the container.
struct Widget {
  using Dependencies = Deps<ILog, int, Label, int>;
  // The two ints sit apart in the list to show that one given int reaches both places.
  Widget(std::shared_ptr<ILog> log, int first, std::shared_ptr<Label> label, int second)
      : log(std::move(log)), first(first), label(std::move(label)), second(second) {}
  std::shared_ptr<ILog> log;
  int first;
  std::shared_ptr<Label> label;
  int second;
};

std::shared_ptr<platform::di::Scope> Root() {
  ContainerBuilder builder;
  // Scoped, so a child scope builds a wrapper of its own instead of sharing the root's.
  builder.Register<KovixWrapper>(Lifetime::Scoped).AsImplementedInterfaces();
  builder.Register<Log>(Lifetime::Singleton).AsImplementedInterfaces();
  builder.Register<Label>(Lifetime::Singleton);
  return builder.Build();
}

TEST(KovixWrapper, ResolvesFromItsOwnScope) {
  auto root = Root();
  // The child registers Label anew but not ILog, so Label differs between the scopes while ILog is
  // the root's single instance in both.
  auto scene =
      root->CreateChild([](ContainerBuilder& b) { b.Register<Label>(Lifetime::Singleton); });
  auto projectContainer = root->Resolve<IDependencyContainer>();
  auto sceneContainer = scene->Resolve<IDependencyContainer>();
  EXPECT_NE(projectContainer, sceneContainer);
  EXPECT_EQ(sceneContainer->Resolve<Label>(), scene->Resolve<Label>());
  EXPECT_EQ(projectContainer->Resolve<Label>(), root->Resolve<Label>());
  EXPECT_NE(sceneContainer->Resolve<Label>(), projectContainer->Resolve<Label>());
  EXPECT_EQ(sceneContainer->Resolve<ILog>(), root->Resolve<ILog>());
}

TEST(KovixWrapper, TryResolveAnswersFalseAndNullForAnUnregisteredType) {
  auto root = Root();
  auto container = root->Resolve<IDependencyContainer>();
  // Starts non-null so the test can see that a failed TryResolve clears the pointer and does not
  // merely leave it alone.
  std::shared_ptr<Widget> widget = std::make_shared<Widget>(nullptr, 0, nullptr, 0);
  EXPECT_FALSE(container->TryResolve(widget));
  EXPECT_EQ(widget, nullptr);
  std::shared_ptr<ILog> log;
  EXPECT_TRUE(container->TryResolve(log));
  EXPECT_NE(log, nullptr);
  // The same missing type is an error through Resolve.
  EXPECT_THROW(container->Resolve<Widget>(), platform::di::ResolutionError);
}

TEST(KovixWrapper, InstantiateOffersTheGivenParametersBeforeTheContainer) {
  auto root = Root();
  auto container = root->Resolve<IDependencyContainer>();
  auto ownLog = std::make_shared<Log>();

  // The log is passed as a Log and still fits the ILog parameter. No Label is given, so that one
  // comes from the container.
  auto widget = container->Instantiate<Widget>(ownLog, 5);
  EXPECT_EQ(widget->log, ownLog);
  EXPECT_EQ(widget->first, 5);  // one argument fills every parameter it fits
  EXPECT_EQ(widget->second, 5);
  EXPECT_EQ(widget->label, root->Resolve<Label>());

  // A null argument fits nothing: the container fills the parameter.
  auto fromContainer = container->Instantiate<Widget>(std::shared_ptr<ILog>(), 1);
  EXPECT_EQ(fromContainer->log, root->Resolve<ILog>());
  EXPECT_NE(fromContainer, widget);
}

// The test still holds the wrapper, but the wrapper does not keep its scope alive. Dropping root
// releases the scope, and the next call must throw instead of reaching a dead object.
TEST(KovixWrapper, FailsOnceItsScopeIsGone) {
  auto root = Root();
  auto container = root->Resolve<IDependencyContainer>();
  root.reset();
  EXPECT_THROW(container->Resolve<ILog>(), platform::di::ResolutionError);
}

// A marked component: injected before it wakes.
class LabelView final : public platform::Component, public InjectAttribute<LabelView> {
 public:
  using InjectDependencies = Deps<Label>;
  void Construct(std::shared_ptr<Label> injected) { label = std::move(injected); }
  // Records the order of events: a label injected after waking would leave this false even though
  // label ends up set.
  void Awake() override { injectedBeforeAwake = label != nullptr; }
  std::shared_ptr<Label> label;
  bool injectedBeforeAwake = false;
};

// Not marked: left alone.
class PlainView final : public platform::Component {
 public:
  using InjectDependencies = Deps<Label>;
  // Counts calls, so a test can prove there were none. The class has the same injection members as
  // LabelView but lacks the mark.
  void Construct(std::shared_ptr<Label>) { ++constructed; }
  int constructed = 0;
};

TEST(KovixWrapper, InstantiatePrefabInjectsEachNewCopyBeforeItWakes) {
  platform::TestLoop loop;
  platform::Engine engine(loop);
  auto root = Root();
  auto container = root->Resolve<IDependencyContainer>();
  auto& prefab = engine.CreateGameObject("Popup");
  // Switched off before the views are added, so the prefab's own LabelView does not wake without a
  // label.
  prefab.SetActive(false);
  prefab.AddComponent<LabelView>();
  prefab.AddComponent<PlainView>();

  auto& first = container->InstantiatePrefab(prefab);
  auto& second = container->InstantiatePrefab(prefab);
  EXPECT_NE(&first, &second);
  for (auto* copy : {&first, &second}) {
    // The copies come from an inactive prefab, so each is switched on before its flag is read.
    copy->SetActive(true);
    auto* view = copy->GetComponent<LabelView>();
    EXPECT_TRUE(view->injectedBeforeAwake);
    EXPECT_EQ(view->label, root->Resolve<Label>());
    // InjectComponent finds no IInjectable in a PlainView, so Construct is never called.
    EXPECT_EQ(copy->GetComponent<PlainView>()->constructed, 0);
  }
}

TEST(KovixWrapper, InjectGameObjectReachesMarkedComponentsOfInactiveChildren) {
  platform::TestLoop loop;
  platform::Engine engine(loop);
  auto root = Root();
  auto& panel = engine.CreateGameObject("Panel");
  auto& child = engine.CreateGameObject("Child", &panel.GetTransform());
  // The marked view sits on an inactive child, so it is found just because the walk goes below the
  // panel and includes inactive objects.
  child.SetActive(false);
  auto& view = child.AddComponent<LabelView>();

  root->Resolve<IDependencyContainer>()->InjectGameObject(panel);
  EXPECT_EQ(view.label, root->Resolve<Label>());
}

}  // namespace
}  // namespace framework
