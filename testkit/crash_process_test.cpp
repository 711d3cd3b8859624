// The real game in a child process, playing a new player's first levels over one data folder,
// killed outright (SIGKILL) at points chosen at random among the lines it writes; after every
// kill the game starts over the same folder, loads its records without an error line, and its
// progress is never behind what the child had saved before it was killed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/game_data_state_controller.hpp"
#include "testkit/data_folder.hpp"
#include "testkit/testing/driver_fixture.hpp"

extern char** environ;

namespace testkit {
namespace {

// A program run as a child with its arguments as given (no shell) and this process's environment
// with `setting` added or replaced ("NAME=value"); what it writes to its standard output and
// error comes back line by line through one pipe.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& args, const std::string& setting) {
    const std::string name = setting.substr(0, setting.find('=') + 1);
    std::vector<char*> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (std::string_view(*entry).substr(0, name.size()) != name) env.push_back(*entry);
    }
    env.push_back(const_cast<char*>(setting.c_str()));
    env.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    fd_ = fds[0];
    if (failed != 0) {
      close(fd_);
      throw std::runtime_error(args[0] + ": " + std::strerror(failed));
    }
  }
  ~ChildProcess() {
    if (pid_ > 0) Kill();
    close(fd_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line written, or none once the child has closed its output (it ended).
  std::optional<std::string> NextLine() {
    for (;;) {
      if (const auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      char chunk[4096];
      const ssize_t got = read(fd_, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        if (buffer_.empty()) return std::nullopt;
        return std::exchange(buffer_, {});
      }
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }
  // Ends it at once, as the system ends a process, and collects it.
  void Kill() {
    kill(pid_, SIGKILL);
    Wait();
  }
  // Collects the ended child: its exit code, or -1 when a signal ended it.
  int Wait() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string buffer_;
};

bool Contains(const std::string& line, const char* text) {
  return line.find(text) != std::string::npos;
}

class CrashProcessTest : public testing::DriverTest {
 protected:
  static constexpr std::uint32_t kSeed = 20261228;
  static constexpr int kRounds = 8;
  // A new player's play of the scenario below writes about this many lines.
  static constexpr int kMaxKillLine = 1500;

  // How far the player is: the adoption's steps, then two steps (the run, then the level's
  // cutscenes) for each level.
  int Progress() {
    const auto step = game->Resolve<game::GameDataStateController>()->CurrentGameplayStep();
    const int level = Level();
    switch (step) {
      case game::GameplayStep::Intro:
        return 0;
      case game::GameplayStep::SelectFamily:
        return 1;
      case game::GameplayStep::Running:
        return 2 * level;
      case game::GameplayStep::Cutscene:
        return 2 * level + 1;
    }
    return -1;
  }

  // The play for a player who stands at `progress`: a new player's adoption, the first run and
  // level 1 to its pass, the next run; each part ends the game properly once (a save).
  static std::string ScenarioFrom(int progress);

  // Starts the game in this process over the folder and reads where its records stand; the
  // start writes no error line.
  int CheckedStart(const std::string& when) {
    Play();
    game->Seconds(1);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{}) << when;
    const int progress = Progress();
    game.reset();
    return progress;
  }
};

std::string CrashProcessTest::ScenarioFrom(int progress) {
  std::string play;
  if (progress == 0) {
    play +=
        "expect screen SelectCharacteristicScreenView\n"
        "tap \"Lovely & Caring\"\n";
  }
  if (progress <= 1) {
    play +=
        "expect state GameHomeState\n"
        "tap \"Play\"\n"
        "expect screen SelectFamilyScreenView\n"
        "tap SelectFamilyScreenView/FamilyLeft\n"
        "expect screen NamingBrambletScreenView\n"
        "tap \"Done\"\n"
        "expect state GameHomeState\n"
        "expect shows \"Shop\"\n"
        "restart\n";
  }
  play += "expect state GameHomeState\n";
  if (progress <= 2) {
    play +=
        "tap \"Play\"\n"
        "expect screen MultipleChoiceTriviaPopupPresenter\n"
        "tap MultipleChoiceTriviaPopupView/Gameplay/Answer0\n"
        "tap MultipleChoiceTriviaPopupView/Gameplay/Answer1\n"
        "tap MultipleChoiceTriviaPopupView/Gameplay/Answer2\n"
        "tap \"Close\"\n"
        "hold screen\n"
        "wait 40\n"
        "release\n"
        "expect screen HomeScreenView\n"
        "expect shows \"Play\"\n";
  }
  if (progress <= 3) {
    play +=
        "tap \"Play\"\n"
        "expect screen SelectableOptionScreenView\n"
        "tap \"Trample the flower beds\"\n"
        "expect screen LevelCompleteScreenView\n"
        "wait 3\n"
        "tap \"No, thanks\"\n"
        "expect state RunningBrambletState\n"
        "expect screen PersonalityTestTriviaPopupPresenter\n";
  }
  return play + "restart\nexpect state GameHomeState\n";
}

TEST_F(CrashProcessTest, EveryStartAfterAKillLoadsCleanlyAndProgressNeverGoesBack) {
  SCOPED_TRACE("seed " + std::to_string(kSeed));
  DataFolder folder;
  options.dataDir = folder.Path();
  // Kept in the data folder, which goes with everything in it.
  const std::string scenario = (folder.Path() / "round.play").string();
  std::mt19937 random(kSeed);
  std::map<int, int> lengths;  // of the play from a progress, in lines
  int progress = CheckedStart("the first start");
  // The last round is not killed: the game still plays on to the end of its scenario.
  for (int round = 0; round <= kRounds; ++round) {
    std::ofstream(scenario) << ScenarioFrom(progress);
    const bool killed = round < kRounds;
    // Among the lines the play from here wrote when it last ran to its end (unknown at first).
    const int length = lengths.contains(progress) ? lengths[progress] : kMaxKillLine;
    const int killAfter = std::uniform_int_distribution<int>(1, length)(random);
    const std::string where =
        "round " + std::to_string(round) + " from progress " + std::to_string(progress) +
        (killed ? ", to be killed after line " + std::to_string(killAfter) : "");
    ChildProcess child({BRAMBLET_PROGRAM, "--headless", "--play", scenario, "--data-dir",
                        folder.Path().string(), "--content-dir", options.contentDir->string()},
                       "BRAMBLET_CONSOLE_LEVEL=info");  // every line: the points to kill at
    int lines = 0;
    int starts = 0;
    int reached = progress;  // where the child's play stands, as far as its lines tell
    int saved = progress;    // what it has saved of that
    std::string lastError;   // a failed expectation of the scenario says why
    while (!killed || lines < killAfter) {
      const std::optional<std::string> line = child.NextLine();
      if (!line) break;
      ++lines;
      if (Contains(*line, "[error]")) lastError = *line;
      EXPECT_FALSE(Contains(*line, "Failed to read data")) << where << ": " << *line;
      if (Contains(*line, "Transition to EndRunningState") && reached >= 2 && reached % 2 == 0) {
        ++reached;  // the run is over: the level's cutscenes come next
      } else if (Contains(*line, "Close screen view LevelCompleteScreenView") && reached % 2 == 1) {
        ++reached;  // the level is passed as its complete screen leads on
      } else if (Contains(*line, "Saved all data")) {
        saved = std::max(saved, reached);
      } else if (Contains(*line, "Bramblet: data folder") && ++starts > 1) {
        // A restart of the scenario's, which comes after the adoption: the game quit with
        // everything saved.
        reached = std::max(reached, 2);
        saved = std::max(saved, reached);
      }
    }
    if (killed && lines == killAfter) {
      child.Kill();
    } else {
      EXPECT_EQ(child.Wait(), 0) << where << ": " << lastError;
      lengths[progress] = lines;
    }
    const int now = CheckedStart(where);
    EXPECT_GE(now, saved) << where;
    progress = now;
  }
}

}  // namespace
}  // namespace testkit
