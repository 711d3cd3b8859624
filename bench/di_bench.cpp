// Cost of resolving a single-instance service and of building an unregistered class with five
// dependencies.
#include <benchmark/benchmark.h>

#include "platform/di/container_builder.hpp"

namespace {

using platform::di::ContainerBuilder;
using platform::di::Deps;
using platform::di::Lifetime;
using platform::di::Types;

// The benchmarks resolve by this type and not by Service, so a lookup has to go from the interface
// to the registered class.
class IService {
 public:
  virtual ~IService() = default;
  virtual int Value() const = 0;
};

// Interfaces is the type list that goes with AsImplementedInterfaces() in BuildRoot; it has to
// name IService for the resolves below to find this class.
class Service final : public IService {
 public:
  using Interfaces = Types<IService>;
  int Value() const override { return 1; }
};

// Each N makes a distinct type, so the four dependencies need four registrations of their own.
template <int N>
struct Dependency {};

// Dependencies repeats the constructor's parameter types in the same order, so the two lists have
// to change together. The constructor body is empty, which leaves the finding and passing of the
// arguments as the main cost.
struct FiveDependencies {
  using Dependencies = Deps<Dependency<1>, Dependency<2>, Dependency<3>, Dependency<4>, IService>;
  FiveDependencies(std::shared_ptr<Dependency<1>>, std::shared_ptr<Dependency<2>>,
                   std::shared_ptr<Dependency<3>>, std::shared_ptr<Dependency<4>>,
                   std::shared_ptr<IService>) {}
};

// FiveDependencies is left out on purpose of the benchmark that instantiates it unregistered; its
// five dependencies must all be registered here.
std::shared_ptr<platform::di::Scope> BuildRoot() {
  ContainerBuilder builder;
  builder.Register<Service>(Lifetime::Singleton).AsImplementedInterfaces();
  builder.Register<Dependency<1>>(Lifetime::Singleton);
  builder.Register<Dependency<2>>(Lifetime::Singleton);
  builder.Register<Dependency<3>>(Lifetime::Singleton);
  builder.Register<Dependency<4>>(Lifetime::Singleton);
  return builder.Build();
}

void BM_ResolveSingleton(benchmark::State& state) {
  auto root = BuildRoot();
  for (auto _ : state) benchmark::DoNotOptimize(root->Resolve<IService>());
}
BENCHMARK(BM_ResolveSingleton);

// The service lives two scopes up, as a project service seen from a scene.
void BM_ResolveSingletonFromGrandchild(benchmark::State& state) {
  auto root = BuildRoot();
  auto child = root->CreateChild();
  auto grandchild = child->CreateChild();
  for (auto _ : state) benchmark::DoNotOptimize(grandchild->Resolve<IService>());
}
BENCHMARK(BM_ResolveSingletonFromGrandchild);

void BM_InstantiateFiveDependencies(benchmark::State& state) {
  auto root = BuildRoot();
  // The dependencies are singletons, so an iteration builds one new object around five shared
  // instances.
  for (auto _ : state) benchmark::DoNotOptimize(root->Instantiate<FiveDependencies>());
}
BENCHMARK(BM_InstantiateFiveDependencies);

}  // namespace

BENCHMARK_MAIN();
