/*
 * Drives whole scopes rather than the bridge itself, and checks which lifecycle calls reach the
 * services and in what order. The fixture builds a root scope holding the bridge and one shared
 * journal; each Service<N> appends its number and the call, such as "1 tick", to that journal. A
 * test then moves the scope through start, ticks and disposal and compares what the journal
 * gathered. Failures are switched on by static flags, which the fixture clears after each test.
 */
#include "framework/di/kovix_adapter.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/di/kovix_extensions.hpp"
#include "platform/core/console.hpp"
#include "platform/di/container_builder.hpp"

namespace framework {
namespace {

using platform::di::ContainerBuilder;
using platform::di::Deps;
using platform::di::Lifetime;
using platform::di::Scope;
using platform::di::Types;

struct Journal {
  std::vector<std::string> lines;
  // Leaves the list empty, so each expectation sees just the calls made since the previous Take.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Writes every lifecycle call it gets; throws from Initialize or Tick when told to.
template <int N>
class Service final : public IInitializable,
                      public ITickable,
                      public ILateTickable,
                      public IFixedTickable,
                      public ILateDisposable {
 public:
  using Dependencies = Deps<Journal>;
  using Interfaces =
      Types<IInitializable, ITickable, ILateTickable, IFixedTickable, ILateDisposable>;
  explicit Service(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

  // Static because the container builds the service, so a test has no object to set beforehand.
  // Each N has its own copy: setting it on Service<2> leaves Service<1> alone.
  static inline bool throwOnInitialize = false;
  static inline bool throwOnTick = false;

  void Initialize() override {
    // Written before the throw, so a failing call still shows in the journal.
    Write("init");
    if (throwOnInitialize) throw std::runtime_error("init failed " + std::to_string(N));
  }
  void Tick() override {
    Write("tick");
    if (throwOnTick) throw std::runtime_error("tick failed");
  }
  void LateTick() override { Write("late"); }
  void FixedTick() override { Write("fixed"); }
  void LateDispose() override { Write("dispose"); }

 private:
  void Write(const char* what) { journal_->lines.push_back(std::to_string(N) + " " + what); }
  std::shared_ptr<Journal> journal_;
};

class KovixAdapterTest : public ::testing::Test {
 protected:
  // The flags outlive the fixture, so one left set would make later tests throw. These are the two
  // that the tests here set.
  void TearDown() override {
    Service<2>::throwOnInitialize = false;
    Service<1>::throwOnTick = false;
  }

  // A project scope with its bridge registered first, as the framework installer does.
  std::shared_ptr<Scope> Root(const std::function<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder;
    builder.Register<KovixAdapter>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.RegisterInstance(journal);
    configure(builder);
    return builder.Build();
  }

  // Registered as an instance, so services of the root and of its child scopes write to this same
  // object.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(KovixAdapterTest, InitialisesOnceThenTicksOnlyServicesBoundAsTheirContracts) {
  auto root = Root([](ContainerBuilder& b) {
    KovixExtensions::AsInterfacesAndSelf(b.Register<Service<1>>(Lifetime::Singleton));
    b.Register<Service<2>>(Lifetime::Singleton).AsSelf();  // only as itself: no lifecycle
  });
  // Resolving it proves that the service exists, so its absence from the journal comes from its
  // binding and not from never being built.
  root->Resolve<Service<2>>();

  // Start is not called first, yet "1 init" is expected ahead of "1 tick": the scope runs its
  // start before its first tick.
  root->Tick();
  root->LateTick();
  root->FixedTick();
  root->Tick();
  EXPECT_EQ(journal->Take(),
            (std::vector<std::string>{"1 init", "1 tick", "1 late", "1 fixed", "1 tick"}));

  root->Dispose();
  EXPECT_EQ(journal->Take(), std::vector<std::string>{"1 dispose"});
}

TEST_F(KovixAdapterTest, KeepsRegistrationOrderInEveryList) {
  // Registered as 3, 1, 2, so a list sorted by number would fail the check.
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Service<3>>(Lifetime::Singleton).AsImplementedInterfaces();
    b.Register<Service<1>>(Lifetime::Singleton).AsImplementedInterfaces();
    b.Register<Service<2>>(Lifetime::Singleton).AsImplementedInterfaces();
  });
  root->Start();
  EXPECT_EQ(journal->Take(), (std::vector<std::string>{"3 init", "1 init", "2 init"}));
}

TEST_F(KovixAdapterTest, SceneScopeRunsItsOwnAndPerScopeServicesButNotProjectSingletons) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Service<1>>(Lifetime::Singleton).AsImplementedInterfaces();
    b.Register<Service<2>>(Lifetime::Scoped).AsImplementedInterfaces();
  });
  root->Tick();
  EXPECT_EQ(journal->Take(), (std::vector<std::string>{"1 init", "2 init", "1 tick", "2 tick"}));

  auto scene = root->CreateChild([](ContainerBuilder& b) {
    b.Register<Service<3>>(Lifetime::Singleton).AsImplementedInterfaces();
  });
  // Service<1> is missing here because the root's single instance stays with the root's bridge.
  scene->Tick();
  // The scene's own service first, then its own copy of the per-scope one.
  EXPECT_EQ(journal->Take(), (std::vector<std::string>{"3 init", "2 init", "3 tick", "2 tick"}));

  scene->Dispose();
  EXPECT_EQ(journal->Take(), (std::vector<std::string>{"3 dispose", "2 dispose"}));
  // Disposing the scene leaves the root running: its own Service<2> still ticks, and nothing is
  // initialised again.
  root->Tick();
  EXPECT_EQ(journal->Take(), (std::vector<std::string>{"1 tick", "2 tick"}));
}

TEST_F(KovixAdapterTest, AThrowEndsTheWalkAndReachesTheContainer) {
  Service<2>::throwOnInitialize = true;
  Service<1>::throwOnTick = true;
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Service<1>>(Lifetime::Singleton).AsImplementedInterfaces();
    b.Register<Service<2>>(Lifetime::Singleton).AsImplementedInterfaces();
    b.Register<Service<3>>(Lifetime::Singleton).AsImplementedInterfaces();
  });
  // Made before Start so that it catches the report. Start itself returns normally, though
  // Initialize throws.
  platform::ConsoleCapture capture;
  root->Start();
  // Service<2> writes its line and then throws, so Service<3> is never reached.
  EXPECT_EQ(journal->Take(), (std::vector<std::string>{"1 init", "2 init"}));
  EXPECT_TRUE(capture.Contains("init failed 2"));

  // Each frame starts again from the first element.
  root->Tick();
  // Service<1> throws on both frames, so two ticks give "1 tick" twice and nothing from 2 or 3.
  // The failed start is not tried again either.
  root->Tick();
  EXPECT_EQ(journal->Take(), (std::vector<std::string>{"1 tick", "1 tick"}));
}

}  // namespace
}  // namespace framework
