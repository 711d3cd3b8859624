// Resolving a single-instance service through the container facade that run-time code uses, and
// SaveAll of 12 player records of about 1 KB each into the SQLite preferences store: one
// transaction per SaveAll. Files go under TMPDIR (use a real disk: on a memory file system fsync
// costs nothing). The console is silenced unless BRAMBLET_CONSOLE_LEVEL says otherwise; the green
// log lines are still formatted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/quiet_main.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/di/kovix_wrapper.hpp"
#include "platform/core/json.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace {

struct Entry {
  std::string Id;
  int Count = 0;
  bool Unlocked = false;
};
REFLECT(Entry, Id, Count, Unlocked);

struct BenchRecord : framework::ILocalData {
  int Version = 0;
  std::vector<Entry> Entries;
  void Init() override {
    for (int i = 0; i < 25; ++i) Entries.push_back({"entry_" + std::to_string(i), i, i % 2 == 0});
  }
};
REFLECT(BenchRecord, Version, Entries);

// Twelve record classes, so twelve keys.
template <int N>
struct Record final : BenchRecord {};
template <int N>
REFLECT_DERIVED(Record<N>, BenchRecord);

class IService {
 public:
  virtual ~IService() = default;
};
class Service final : public IService {
 public:
  using Interfaces = platform::di::Types<IService>;
};

void BM_ResolveSingletonThroughFacade(benchmark::State& state) {
  platform::di::ContainerBuilder builder;
  builder.Register<framework::KovixWrapper>(platform::di::Lifetime::Scoped)
      .AsImplementedInterfaces();
  builder.Register<Service>(platform::di::Lifetime::Singleton).AsImplementedInterfaces();
  auto root = builder.Build();
  auto scene = root->CreateChild();
  auto container = scene->Resolve<framework::IDependencyContainer>();
  for (auto _ : state) benchmark::DoNotOptimize(container->Resolve<IService>());
}
BENCHMARK(BM_ResolveSingletonThroughFacade);

void BM_SaveAllTwelveRecords(benchmark::State& state) {
  platform::storage::TempDir dir;
  auto prefs = std::make_shared<platform::storage::SqlitePlayerPrefs>(dir / "prefs.sqlite");
  framework::HandleLocalUserDataServices services(std::make_shared<framework::LogService>(), prefs);
  using Records =
      platform::di::Types<Record<1>, Record<2>, Record<3>, Record<4>, Record<5>, Record<6>,
                          Record<7>, Record<8>, Record<9>, Record<10>, Record<11>, Record<12>>;
  auto records = services.Load(framework::LocalDataType::Of(Records{})).Result();
  int round = 0;
  for (auto _ : state) {
    // Every record changes, as in play.
    ++round;
    for (auto& record : records) static_cast<BenchRecord&>(*record).Version = round;
    auto task = services.SaveAll();
    if (task.IsFaulted()) state.SkipWithError("SaveAll failed");
  }
}
BENCHMARK(BM_SaveAllTwelveRecords)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
