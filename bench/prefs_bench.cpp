// Saving player preferences: a commit of 20 changed keys of 2 KB each, against the floor of one
// write and fsync of the same 40 KB to a plain file. Files go under TMPDIR (use a real disk: on a
// memory file system fsync costs nothing and the figures mean little).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace {

constexpr int kKeys = 20;
constexpr std::size_t kValueBytes = 2048;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back(fmt::format("LD-Record{}", i));
  return keys;
}

void BM_PrefsSaveTwentyChangedKeys(benchmark::State& state) {
  platform::storage::TempDir dir;
  platform::storage::SqlitePlayerPrefs prefs(dir / "prefs.sqlite");
  const auto keys = Keys();
  std::string value(kValueBytes, 'a');
  std::size_t round = 0;
  for (auto _ : state) {
    // Every save changes every key, as SaveAll rewrites every record.
    value[0] = static_cast<char>('a' + ++round % 26);
    for (const auto& key : keys) prefs.SetString(key, value);
    if (!prefs.Save()) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(state.iterations() * kKeys * static_cast<std::int64_t>(kValueBytes));
}
BENCHMARK(BM_PrefsSaveTwentyChangedKeys)->UseRealTime();

void BM_FloorWriteAndFsync(benchmark::State& state) {
  platform::storage::TempDir dir;
  int fd = ::open((dir / "floor.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::string bytes(kKeys * kValueBytes, 'a');
  std::size_t round = 0;
  for (auto _ : state) {
    bytes[0] = static_cast<char>('a' + ++round % 26);
    if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0) {
      state.SkipWithError("write failed");
    }
  }
  ::close(fd);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_FloorWriteAndFsync)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
