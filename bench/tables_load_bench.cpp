// The whole table load from the app's resources: a generated table set of about 20 MB of CSV
// read by BlueprintReaderManager::LoadBlueprint into typed rows, as one table and split into 2 to
// 16 tables of equal size that are parsed side by side on the worker threads. bytes_per_second is
// the CSV parsed per second of wall time; the ratio between the cases is the scaling across cores.
// The files go under TMPDIR; the console is silenced unless BRAMBLET_CONSOLE_LEVEL says otherwise.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/quiet_main.hpp"
#include "framework/config/qorra_config.hpp"
#include "framework/data/handle_local_user_data_services.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/storage/app_paths.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/resources.hpp"
#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/storage/testing/temp_dir.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"
#include "tables/loading/blueprint_reader_manager.hpp"
#include "tables/loading/blueprints_kovix.hpp"

namespace {

// 20u << 20 is 20,971,520 bytes for the whole set, whatever the number of tables, so the cases
// stay comparable: with 16 tables each file gets about 1,310,720 bytes.
constexpr std::size_t kTableSetBytes = 20u << 20;

// The fields carry the same names, in the same order, as the header that ShopCsv writes; change
// both together. The types make a row exercise integer, text, float, boolean and list parsing.
struct ShopRow {
  int Id = 0;
  std::string Name;
  float Speed = 0;
  int Price = 0;
  bool Enabled = false;
  std::vector<int> Rewards;
};
REFLECT(ShopRow, Id, Name, Speed, Price, Enabled, Rewards);

// Each entry serves twice: as the path in a reader's attribute and, with ".csv" added, as the file
// written for that reader. The array's length is also the upper limit for the Tables argument of
// the benchmark.
constexpr std::array<std::string_view, 16> kPaths{
    "Bench/T00", "Bench/T01", "Bench/T02", "Bench/T03", "Bench/T04", "Bench/T05",
    "Bench/T06", "Bench/T07", "Bench/T08", "Bench/T09", "Bench/T10", "Bench/T11",
    "Bench/T12", "Bench/T13", "Bench/T14", "Bench/T15"};

// The index makes every table a type of its own, which lets the container register and resolve up
// to 16 readers that share one row layout.
template <std::size_t N>
class ShopBlueprint final
    : public tables::GenericBlueprintReaderByRow<int, ShopRow, ShopBlueprint<N>> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{kPaths[N]};
};

// Declared without a body because it is used only inside decltype: FirstTables<2> becomes
// Types<ShopBlueprint<0>, ShopBlueprint<1>>.
template <std::size_t... N>
platform::di::Types<ShopBlueprint<N>...> TablesOf(std::index_sequence<N...>);
template <std::size_t Count>
using FirstTables = decltype(TablesOf(std::make_index_sequence<Count>()));

// One table file of about `bytes`.
std::string ShopCsv(std::size_t bytes) {
  std::string csv = "Id,Name,Speed,Price,Enabled,Rewards\n";
  // The size is tested before a row is added, so the text ends on a whole row and can exceed
  // `bytes` by less than one row. Ids start at 1 and do not repeat within a table.
  for (int id = 1; csv.size() < bytes; ++id) {
    // Name and Rewards contain commas and are therefore quoted. Id 1 gives 1,"Item 1,
    // blue",1.5,3,False,"1,1,1", and id 2 has True in the fifth column.
    fmt::format_to(std::back_inserter(csv), "{},\"Item {}, blue\",{}.5,{},{},\"{},{},{}\"\n", id,
                   id, id % 97, id * 3, id % 2 == 0 ? "True" : "False", id % 7, id % 11, id % 13);
  }
  return csv;
}

template <std::size_t Tables>
void BM_LoadTableSet(benchmark::State& state) {
  // The loop and the folder are declared first so that they are destroyed last, after the scope
  // whose HTTP client uses the loop and whose preferences database lies in the folder.
  platform::TestLoop loop;
  platform::storage::TempDir dir;
  // One text is written to every file, so the tables have equal size and equal row counts; the
  // byte and row totals below rely on that.
  const std::string csv = ShopCsv(kTableSetBytes / Tables);
  std::filesystem::create_directories(dir / "Resources/BlueprintData/Bench");
  for (std::size_t i = 0; i < Tables; ++i) {
    platform::storage::WriteFileAtomically(
        dir / "Resources/BlueprintData" / (std::string(kPaths[i]) + ".csv"), csv);
  }

  platform::di::ContainerBuilder builder;
  framework::SignalBusKovix::RegisterSignalBus(builder);
  builder.Register<framework::LogService>(platform::di::Lifetime::Singleton)
      .AsImplementedInterfaces();
  builder.RegisterInstance<platform::storage::IPlayerPrefs>(
      std::make_shared<platform::storage::SqlitePlayerPrefs>(dir / "prefs.db"));
  builder.Register<framework::HandleLocalUserDataServices>(platform::di::Lifetime::Singleton)
      .AsImplementedInterfaces();
  builder.RegisterInstance(std::make_shared<platform::storage::Resources>(dir / "Resources"));
  builder.RegisterInstance(std::make_shared<platform::storage::AppPaths>(dir.Path(), dir.Path()));
  builder.RegisterInstance<platform::net::IHttpClient>(
      std::make_shared<platform::net::CurlHttpClient>(loop));
  auto kit = std::make_shared<framework::QorraConfig>();
  kit->gameConfigs.push_back(std::make_shared<tables::BlueprintConfig>());
  kit->RefreshData();
  builder.RegisterInstance(kit);
  // Takes the same first `Tables` entries of kPaths as the file loop above, so each registered
  // reader has its file.
  tables::BlueprintsKovix::RegisterBlueprints<FirstTables<Tables>>(builder);
  auto scope = builder.Build();
  auto manager = scope->Resolve<tables::BlueprintReaderManager>();

  std::size_t rows = 0;
  // Only this loop is timed. Generating the CSV, writing the files and building the container stay
  // outside the measurement, and every iteration loads again through the same manager.
  for (auto _ : state) {
    auto load = manager->LoadBlueprint();
    // The load advances while this thread runs the loop, so the wait has to pump it rather than
    // block. After SkipWithError the benchmark loop must be left by hand, hence the break.
    if (!loop.RunUntil([&] { return load.IsCompleted(); }, 1'000'000)) {
      state.SkipWithError("the load did not end");
      break;
    }
    load.Result();
    // Counting one table is enough, since all of them were read from identical text.
    rows = scope->Resolve<ShopBlueprint<0>>()->Count() * Tables;
  }
  // Uses the real length of the generated text, not kTableSetBytes, because ShopCsv may run
  // slightly past the requested size.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size() * Tables));
  state.counters["tables"] = static_cast<double>(Tables);
  state.counters["rows"] = static_cast<double>(rows);
}
// Parsing happens on worker threads, so the CPU time of the main thread would miss most of the
// work; UseRealTime bases the iteration count and the byte rate on wall time.
BENCHMARK_TEMPLATE(BM_LoadTableSet, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LoadTableSet, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LoadTableSet, 4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LoadTableSet, 8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LoadTableSet, 16)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithQuietConsole(argc, argv); }
