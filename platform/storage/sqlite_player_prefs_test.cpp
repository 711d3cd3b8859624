/*
 * Exercises the preference store against real SQLite files, each test in its own temporary folder.
 * Most tests write through one store object, let it close, then open the same path again, so what
 * they compare has come back from disk. The failure tests first prepare a damaged file, forbidding
 * permissions, a folder in the file's place or out-of-range rows, then check both the reported
 * text and what is left in the folder. The permission and kill tests fork a child and talk to it
 * over a pipe.
 */
#include "platform/storage/sqlite_player_prefs.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/core/console.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace platform::storage {
namespace {

// Finds files set aside as damaged by the ".broken-" in their names. Directory iteration has no
// fixed order, so callers look at the count or at a single result.
std::vector<std::filesystem::path> BrokenFiles(const TempDir& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    if (entry.path().filename().string().find(".broken-") != std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST(SqlitePlayerPrefs, KeepsStringsAndIntegersAcrossReopening) {
  TempDir dir;
  {
    SqlitePlayerPrefs prefs(dir / "prefs.sqlite");
    prefs.SetString("LD-Record", "{\"a\":1}");
    prefs.SetInt("EM_REMOVE_ADS", -1);
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
    prefs.SetString("empty", "");
    EXPECT_TRUE(prefs.Save());
    // A successful save empties the list of pending changes, so the close that follows has nothing
    // more to write.
    EXPECT_EQ(prefs.PendingChanges(), 0u);
  }
  SqlitePlayerPrefs prefs(dir / "prefs.sqlite");
  EXPECT_EQ(prefs.GetString("LD-Record"), "{\"a\":1}");
  EXPECT_EQ(prefs.GetInt("EM_REMOVE_ADS"), -1);
  EXPECT_TRUE(prefs.HasKey("empty"));
  // An empty string is a stored value, not an absent one, so the fallback must not appear.
  EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetString("missing"), "");
  EXPECT_EQ(prefs.GetInt("missing", 7), 7);
  // A value of the other kind reads as the default.
  EXPECT_EQ(prefs.GetInt("LD-Record", 3), 3);
  EXPECT_EQ(prefs.GetString("EM_REMOVE_ADS", "none"), "none");
}

TEST(SqlitePlayerPrefs, ChangesReachTheDiskOnlyOnSave) {
  TempDir dir;
  SqlitePlayerPrefs writer(dir / "prefs.sqlite");
  writer.SetString("a", "old");
  writer.Save();
  writer.SetString("a", "new");
  writer.SetInt("b", 2);
  writer.DeleteKey("a");
  writer.SetString("a", "newer");
  // The count is of changed keys, not calls: two sets and a delete of "a" plus one set of "b" make
  // 2.
  EXPECT_EQ(writer.PendingChanges(), 2u);
  EXPECT_EQ(writer.GetString("a"), "newer");
  {
    // A second store on the same file sees what was last saved, "old", while the writer already
    // reads back its own "newer".
    SqlitePlayerPrefs reader(dir / "prefs.sqlite");
    EXPECT_EQ(reader.GetString("a"), "old");
    EXPECT_FALSE(reader.HasKey("b"));
  }
  writer.Save();
  // By now "b" has been saved, so this delete has to remove a stored row and not merely drop a
  // pending change.
  writer.DeleteKey("b");
  writer.Save();
  SqlitePlayerPrefs reader(dir / "prefs.sqlite");
  EXPECT_EQ(reader.GetString("a"), "newer");
  EXPECT_FALSE(reader.HasKey("b"));
}

TEST(SqlitePlayerPrefs, SavesPendingChangesWhenClosed) {
  TempDir dir;
  { SqlitePlayerPrefs(dir / "prefs.sqlite").SetString("sdk.install_id", "id"); }
  // The temporary store above died at the end of its statement without a call to Save, so the
  // value can only have been written on closing.
  EXPECT_EQ(SqlitePlayerPrefs(dir / "prefs.sqlite").GetString("sdk.install_id"), "id");
}

// Each case leaves a damaged database where the store should be.
struct BrokenStoreCase {
  const char* name;
  void (*breakIt)(const std::filesystem::path& file);
};

void WriteGarbage(const std::filesystem::path& file) {
  // The file starts with G's instead of SQLite's header, so it is not recognisable as a database
  // at all.
  std::ofstream(file, std::ios::binary) << std::string(8192, 'G');
}

// Builds a real store of about 100,000 bytes of values, closes it, then overwrites every seventh
// byte from offset 4096 on. The start of the file stays intact, so it still looks like a database
// and the damage lies deeper in.
void DamagePages(const std::filesystem::path& file) {
  {
    SqlitePlayerPrefs prefs(file);
    for (int i = 0; i < 200; ++i) prefs.SetString(fmt::format("key{}", i), std::string(500, 'v'));
  }
  auto bytes = *ReadFile(file);
  // Makes sure there is plenty of data past offset 4096 to damage. A failed ASSERT leaves just
  // this helper; the calling test goes on.
  ASSERT_GT(bytes.size(), 20000u);
  for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x5a';
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const BrokenStoreCase& c, std::ostream* os) { *os << c.name; }

class BrokenStore : public testing::TestWithParam<BrokenStoreCase> {};

TEST_P(BrokenStore, IsMovedAsideAndAFreshStoreStarts) {
  TempDir dir;
  auto file = dir / "prefs.sqlite";
  GetParam().breakIt(file);
  // Capturing starts after the damage is done, because DamagePages opens a store of its own and
  // its output must not count here.
  ConsoleCapture console;
  {
    SqlitePlayerPrefs prefs(file);
    // In the damaged-pages case "key1" was written before the damage, so its absence shows that
    // the new store starts empty.
    EXPECT_FALSE(prefs.HasKey("key1"));
    prefs.SetString("fresh", "yes");
    EXPECT_TRUE(prefs.Save());
  }
  auto errors = console.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("could not be opened"), std::string::npos) << errors[0];
  auto broken = BrokenFiles(dir);
  ASSERT_EQ(broken.size(), 1u);
  // The message must tell where the damaged file went, so that it can be found again.
  EXPECT_NE(errors[0].find(broken[0].string()), std::string::npos);
  EXPECT_EQ(SqlitePlayerPrefs(file).GetString("fresh"), "yes");
  // Still one file: opening the fresh store again set nothing more aside.
  EXPECT_EQ(BrokenFiles(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenStore,
                         testing::Values(BrokenStoreCase{"Garbage", WriteGarbage},
                                         BrokenStoreCase{"DamagedPages", DamagePages}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens the store in a child process that runs as an unprivileged user when this one is root
// (root reads files of any mode); gives the message of the error it threw, or none.
std::optional<std::string> OpenAsUnprivilegedUser(const std::filesystem::path& file) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    // The group has to go first: once the user id is no longer root, the process may not change
    // its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    try {
      SqlitePlayerPrefs prefs(file);
    } catch (const std::runtime_error& e) {
      const std::string_view text = e.what();
      if (write(fds[1], text.data(), text.size()) < 0) _exit(2);
      // The exit status reads the other way round from usual: 0 means the store threw and the
      // message was sent, 1 means it opened. _exit skips destructors and exit handlers, so the
      // child does not delete the parent's temporary folder.
      _exit(0);
    }
    _exit(1);
  }
  // The parent's copy of the write end must be closed, or the read loop below would never see the
  // end of the data.
  close(fds[1]);
  std::string message;
  char buffer[512];
  // Reading to the end before waitpid means the child cannot block on a full pipe while the parent
  // waits for it.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return message;
}

// A store that cannot be opened for any reason but damage is an error naming the file and why;
// the file stays as it was and nothing is set aside.
TEST(SqlitePlayerPrefs, AStoreThatCannotBeOpenedIsAnErrorAndStaysUntouched) {
  // The first case blocks the file itself; the second leaves the file writable but lets nothing be
  // created beside it. Both folder modes also let other users in, which the child needs because
  // mkdtemp makes the folder private to its owner.
  const struct {
    const char* name;
    std::filesystem::perms folder;
    std::filesystem::perms file;
    const char* cause;
  } cases[] = {
      {"unreadable file", std::filesystem::perms(0755), std::filesystem::perms::none,
       "Permission denied"},
      {"read-only folder", std::filesystem::perms(0555), std::filesystem::perms(0666), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto file = dir / "prefs.sqlite";
    {
      SqlitePlayerPrefs prefs(file);
      prefs.SetInt("progress", 12);
    }
    const std::string before = *ReadFile(file);
    std::filesystem::permissions(file, c.file);
    std::filesystem::permissions(dir.Path(), c.folder);
    const auto message = OpenAsUnprivilegedUser(file);
    // Access is restored before any check, since an ASSERT may leave the test early and TempDir
    // must still be able to empty the folder. The reads below need it too.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    ASSERT_TRUE(message) << "the store opened";
    EXPECT_NE(message->find(file.string()), std::string::npos) << *message;
    EXPECT_NE(message->find("cannot be opened"), std::string::npos) << *message;
    EXPECT_NE(message->find(c.cause), std::string::npos) << *message;
    EXPECT_EQ(*ReadFile(file), before);
    EXPECT_TRUE(BrokenFiles(dir).empty());
    EXPECT_EQ(SqlitePlayerPrefs(file).GetInt("progress"), 12);
  }
}

TEST(SqlitePlayerPrefs, AFolderAtItsPathIsAnErrorAndStays) {
  TempDir dir;
  auto file = dir / "prefs.sqlite";
  std::filesystem::create_directory(file);
  try {
    SqlitePlayerPrefs prefs(file);
    // ADD_FAILURE records the failure without leaving the test, so the checks after the catch
    // still run.
    ADD_FAILURE() << "a folder opened as the store";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Is a directory"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_TRUE(BrokenFiles(dir).empty());
}

TEST(SqlitePlayerPrefs, AStoredIntegerBeyondIntReadsAsAbsentWithAWarning) {
  TempDir dir;
  auto file = dir / "prefs.sqlite";
  { SqlitePlayerPrefs(file).SetInt("kept", 5); }
  {
    sqlite3* db = nullptr;
    // Plain SQL puts in numbers that an int cannot hold. It relies on the store above having
    // created the table and closed the file.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('coins', 4294967297), "
                           "('debt', -2147483649), ('edge', -2147483648)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  // Capturing starts before the store opens, so a warning given while opening would be caught as
  // well.
  ConsoleCapture console;
  SqlitePlayerPrefs prefs(file);
  EXPECT_FALSE(prefs.HasKey("coins"));
  // 4294967297 is 2^32 + 1, which would read as 1 if it were cut to 32 bits; the default must come
  // back instead.
  EXPECT_EQ(prefs.GetInt("coins", -7), -7);
  EXPECT_FALSE(prefs.HasKey("debt"));
  // The smallest int is still in range. It is written as a subtraction because 2147483648 alone
  // does not fit an int.
  EXPECT_EQ(prefs.GetInt("edge"), -2147483647 - 1);
  EXPECT_EQ(prefs.GetInt("kept"), 5);
  const auto warnings = console.Texts(LogLevel::Warning);
  // One warning for "coins" and one for "debt", although "coins" was asked for twice; "edge" and
  // "kept" give none.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("4294967297"), std::string::npos) << warnings[0];
}

// Ties a value to its generation and key, such as "3:7:" padded with x to 2048 bytes, so a mix of
// two saves shows up. Twenty of them make each save about 40 KB.
std::string Value(int generation, int key) {
  std::string value = fmt::format("{}:{}:", generation, key);
  value.resize(2048, 'x');
  return value;
}

// A child process saves 20 keys again and again and announces each save just before it starts;
// the parent kills it right after an announcement, so the kill lands inside a save. On reopening,
// every key holds the value of one and the same generation: the last completed save or the one
// that was under way.
TEST(SqlitePlayerPrefs, AProcessKilledDuringSaveLeavesTheLastCompletedSave) {
  constexpr int kKeys = 20;
  TempDir dir;
  auto file = dir / "prefs.sqlite";
  int stored = 0;
  {
    // This store closes before the first fork, because an open SQLite connection must not be
    // carried into a child process.
    SqlitePlayerPrefs prefs(file);
    for (int key = 0; key < kKeys; ++key) prefs.SetString(fmt::format("key{}", key), Value(0, key));
    prefs.SetInt("generation", 0);
  }
  for (int round = 1; round <= 6; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SqlitePlayerPrefs prefs(file);
      for (int generation = stored + 1; generation <= stored + 1000; ++generation) {
        for (int key = 0; key < kKeys; ++key) {
          prefs.SetString(fmt::format("key{}", key), Value(generation, key));
        }
        prefs.SetInt("generation", generation);
        // Announcing before Save is what gives the number its meaning: once generation 8 is
        // announced, the save of 7 has returned and that of 8 may be at any stage.
        if (write(fds[1], &generation, sizeof generation) != sizeof generation) _exit(2);
        prefs.Save();
      }
      _exit(0);
    }
    close(fds[1]);
    int announced = 0;
    // Later rounds let more saves pass before the kill: with stored at 5, round 3 reads 6, 7 and 8
    // and then stops.
    while (announced < stored + round) {
      ASSERT_EQ(read(fds[0], &announced, sizeof announced), static_cast<ssize_t>(sizeof announced));
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child's death before draining the pipe means no announcement can arrive
    // afterwards, and the last one read is final.
    waitpid(child, &status, 0);
    // The child may have announced more generations before the kill reached it.
    for (int later = 0; read(fds[0], &later, sizeof later) == sizeof later;) announced = later;
    close(fds[0]);
    // Confirms that the child died of the signal and did not leave through one of its _exit calls.
    ASSERT_TRUE(WIFSIGNALED(status));

    ConsoleCapture console;
    SqlitePlayerPrefs prefs(file);
    // An interrupted save must not be mistaken for damage, so reopening reports no error.
    EXPECT_TRUE(console.Texts(LogLevel::Error).empty());
    // The number is saved together with the keys, so it tells which value each key must hold. With
    // 8 announced last, it may be 7 or 8.
    int generation = prefs.GetInt("generation");
    EXPECT_TRUE(generation == announced - 1 || generation == announced)
        << "generation " << generation << ", announced " << announced;
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_EQ(prefs.GetString(fmt::format("key{}", key)), Value(generation, key))
          << "round " << round << ", key " << key;
    }
    // The next round counts on from what is really on disk, which may be one less than the last
    // announcement.
    stored = generation;
  }
  EXPECT_TRUE(BrokenFiles(dir).empty());
}

}  // namespace
}  // namespace platform::storage
