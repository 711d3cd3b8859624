// Table parsing speed over a generated ~20 MB table set: the CSV reader alone, typed rows on one
// core, and many tables read in parallel (one thread per table, as the loader does), against a
// plain memchr scan of the same bytes as the ceiling.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <latch>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/worker_pool.hpp"
#include "tables/csv_reader.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace {

enum class Category { Food, Toy, Decor, Skin };
TABLES_ENUM(Category, Food, Toy, Decor, Skin);

struct BenchItem {
  std::string Id;
  std::string Name;
  int Level = 0;
  float Price = 0;
  bool Enabled = false;
  Category Type = Category::Food;
  std::vector<int> Tags;
  std::string Note;
};
REFLECT(BenchItem, Id, Name, Level, Price, Enabled, Type, Tags, Note);

class BenchItemBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, BenchItem, BenchItemBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"BenchItem"};
};

constexpr std::size_t kTotalBytes = 20 << 20;
constexpr int kMaxTables = 64;

// Rows like the game's item tables: short ids and names, numbers, a quoted list, and a note
// that is sometimes quoted with a comma or doubled quotes inside.
std::string MakeTable(std::size_t bytes, int table) {
  static const char* const kCategories[] = {"Food", "Toy", "Decor", "Skin"};
  std::mt19937 random(1234 + table);
  std::string csv = "Id,Name,Level,Price,Enabled,Type,Tags,Note\n";
  csv.reserve(bytes + 256);
  for (int row = 0; csv.size() < bytes; ++row) {
    const unsigned r = random();
    csv += "item_" + std::to_string(table) + "_" + std::to_string(row) + ",";
    csv += "Name of " + std::to_string(r % 100000) + ",";
    csv += std::to_string(r % 200) + ",";
    csv += std::to_string(r % 1000) + "." + std::to_string(r % 100) + ",";
    csv += (r & 1) ? "true," : "false,";
    csv += kCategories[r % 4];
    csv += ",\"" + std::to_string(r % 7) + "," + std::to_string(r % 13) + "," +
           std::to_string(r % 31) + "\",";
    switch (r % 10) {
      case 0:
        csv += "\"soft, warm\"\n";
        break;
      case 1:
        csv += "\"the \"\"best\"\" one\"\n";
        break;
      default:
        csv += "plain note\n";
    }
  }
  return csv;
}

const std::vector<std::string>& TableSet(int tables) {
  static std::map<int, std::vector<std::string>> sets;
  auto& set = sets[tables];
  if (set.empty()) {
    for (int t = 0; t < tables; ++t) set.push_back(MakeTable(kTotalBytes / tables, t));
  }
  return set;
}

std::size_t TotalSize(const std::vector<std::string>& set) {
  std::size_t total = 0;
  for (const auto& csv : set) total += csv.size();
  return total;
}

// Counting line breaks with memchr is the ceiling: it only looks at the bytes.
void BM_MemchrScan(benchmark::State& state) {
  const std::string& csv = TableSet(1)[0];
  for (auto _ : state) benchmark::DoNotOptimize(tables::CsvReader::LineCount(csv));
  state.SetBytesProcessed(state.iterations() * csv.size());
}
BENCHMARK(BM_MemchrScan)->Unit(benchmark::kMillisecond);

void BM_CsvReader(benchmark::State& state) {
  const std::string& csv = TableSet(1)[0];
  for (auto _ : state) {
    tables::CsvReader reader(csv);
    std::size_t cellBytes = 0;
    while (reader.Read()) {
      for (std::size_t i = 0; i < reader.CellCount(); ++i) cellBytes += reader.GetField(i).size();
    }
    benchmark::DoNotOptimize(cellBytes);
  }
  state.SetBytesProcessed(state.iterations() * csv.size());
}
BENCHMARK(BM_CsvReader)->Unit(benchmark::kMillisecond);

// Each pass reads into a new table, as the loader does; making and dropping it is not counted.
void BM_TypedRows(benchmark::State& state) {
  const std::string& csv = TableSet(1)[0];
  std::size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<BenchItemBlueprint>();
    state.ResumeTiming();
    table->DeserializeFromCsv(csv).Result();
    state.PauseTiming();
    rows = table->Count();
    table.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * csv.size());
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_TypedRows)->Unit(benchmark::kMillisecond);

// The same bytes split into `tables` tables, one job each on a worker pool with a thread per
// core, as the loader runs them.
void BM_TypedRowsParallel(benchmark::State& state) {
  const auto& set = TableSet(static_cast<int>(state.range(0)));
  platform::WorkerPool pool(std::thread::hardware_concurrency(), [] {});
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<BenchItemBlueprint> blueprints(set.size());
    state.ResumeTiming();
    std::latch done(static_cast<std::ptrdiff_t>(set.size()));
    for (std::size_t t = 0; t < set.size(); ++t) {
      pool.Post([&, t] {
        blueprints[t].DeserializeFromCsv(set[t]).Result();
        done.count_down();
      });
    }
    done.wait();
    state.PauseTiming();
    blueprints.clear();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * TotalSize(set));
}
BENCHMARK(BM_TypedRowsParallel)
    ->RangeMultiplier(2)
    ->Range(1, kMaxTables)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Prints each run as usual, then every speed against the memchr ceiling.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions, the median stands for the benchmark.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const auto it = run.counters.find("bytes_per_second");
      if (it == run.counters.end()) continue;
      const std::string name = run.run_name.str();
      auto known = std::find_if(speeds_.begin(), speeds_.end(),
                                [&](const auto& speed) { return speed.first == name; });
      if (known == speeds_.end()) known = speeds_.insert(speeds_.end(), {name, 0.0});
      known->second = it->second.value / 1e6;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto memchr = std::find_if(speeds_.begin(), speeds_.end(), [](const auto& speed) {
      return speed.first == "BM_MemchrScan";
    });
    if (memchr == speeds_.end() || memchr->second <= 0) return;
    const double ceiling = memchr->second;
    std::printf("\nmemchr ceiling: %.0f MB/s (%u hardware threads)\n", ceiling,
                std::thread::hardware_concurrency());
    for (const auto& [name, speed] : speeds_) {
      std::printf("  %-32s %8.0f MB/s  %5.1f%% of memchr\n", name.c_str(), speed,
                  100 * speed / ceiling);
    }
  }

 private:
  std::vector<std::pair<std::string, double>> speeds_;  // in the order they ran
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
