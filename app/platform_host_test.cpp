/*
 * Starts real hosts and checks what they load, how their runs end, what survives in the saved
 * preferences and which folders they refuse. The fixture puts together the command line on a
 * scratch data folder, and the tests drive frames through RunFrames with stop conditions of their
 * own, so the process-wide quit flag is not consulted through them. The broken-folder test calls
 * the constructor itself because it must choose the data folder too. The last test raises a real
 * signal and leaves the quit flag set.
 */
#include "app/platform_host.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame_runner.hpp"
#include "app/quit_signal.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/audio/audio_clip.hpp"
#include "platform/media/audio/audio_source.hpp"
#include "platform/media/sequencer/sequence_asset.hpp"
#include "platform/storage/sqlite_player_prefs.hpp"
#include "platform/storage/testing/temp_dir.hpp"
#include "platform/ui/core/image.hpp"

namespace app {
namespace {

struct QuitListener : platform::Component {
  void OnApplicationQuit() override { ++quits; }
  int quits = 0;
};

class PlatformHostTest : public ::testing::Test {
 protected:
  // A host on a scratch data folder; `content` empty: the shipped content beside the binary.
  std::unique_ptr<PlatformHost> Start(std::vector<std::string> args, std::string content = "") {
    // The program name and the data folder go in front of the test's own arguments: {"--headless"}
    // becomes bramblet --data-dir DIR --headless.
    args.insert(args.begin(), {"bramblet", "--data-dir", data.Path().string()});
    if (!content.empty()) args.push_back("--content-dir=" + content);
    std::vector<const char*> argv;
    // The pointers refer to strings inside args, so args must not change after this loop; both
    // vectors live until the constructor has returned.
    for (const auto& arg : args) argv.push_back(arg.c_str());
    return std::make_unique<PlatformHost>(static_cast<int>(argv.size()), argv.data());
  }
  static std::string Fixture() { return std::string(BRAMBLET_TESTDATA_DIR) + "/testdata/content"; }

  platform::storage::TempDir data;
};

TEST_F(PlatformHostTest, AHeadlessRunOfTheShippedContentQuitsAndSavesThePreferences) {
  platform::ConsoleCapture console;
  auto host = Start({"--headless", "--frames", "3", "--ads", "off"});
  // Captured before any frame runs, so the last line is the one the constructor ends with.
  const auto lines = console.Texts(platform::LogLevel::Info);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("data folder " + data.Path().string()), std::string::npos)
      << lines.back();
  EXPECT_NE(lines.back().find("content folder " + host->Paths().ContentDir().string()),
            std::string::npos)
      << lines.back();
  EXPECT_EQ(host->SdkSettings().ads, platform::sdk::AdsMode::Off);
  EXPECT_EQ(host->SdkSettings().dataDir, data.Path());
  auto& listener = host->GetEngine().CreateGameObject("Listener").AddComponent<QuitListener>();

  // The condition never asks to stop, so it is --frames 3 that ends this run.
  EXPECT_EQ(RunFrames(*host, [] { return false; }), 3);
  EXPECT_EQ(host->Loop().FrameCount(), 3);
  EXPECT_NEAR(host->Loop().Time(), 3.0 / 60.0, 1e-6) << "headless frames last one period";
  host->Prefs()->SetInt("Launches", 1);
  host->Quit();
  EXPECT_EQ(listener.quits, 1);

  auto file = data / platform::storage::SqlitePlayerPrefs::kFileName;
  // The host has to be gone before the file is opened again, so that the value read below comes
  // from the disk and not from the host's own copy.
  host.reset();
  EXPECT_EQ(platform::storage::SqlitePlayerPrefs(file).GetInt("Launches"), 1);
}

TEST_F(PlatformHostTest, RunsStopWhenTheApplicationOrTheCallerAsksToQuit) {
  auto host = Start({"--headless"});
  int frames = 0;
  // The condition is false on its first four calls, when frames goes from 1 to 4, and true on the
  // fifth, so four frames are counted.
  EXPECT_EQ(RunFrames(*host, [&] { return ++frames > 4; }), 4);
  // A quit that is already requested when the run begins leaves no frame to play, hence the 0
  // below.
  host->Application().Quit();
  EXPECT_EQ(RunFrames(*host, [] { return false; }), 0);
}

TEST_F(PlatformHostTest, EveryKindOfTheCatalogueLoadsWithItsLoader) {
  auto host = Start({"--headless"}, Fixture());
  platform::storage::AssetCatalogue& catalogue = *host->Catalogue();
  // The key alone is given here; the kind comes from the catalogue entry, so each Holds shows that
  // the entry reached the right loader.
  EXPECT_TRUE(catalogue.LoadAsset("CoinBadge").Holds<platform::Prefab>());
  EXPECT_TRUE(catalogue.LoadAsset("coin").Holds<platform::ui::Sprite>());
  EXPECT_TRUE(catalogue.LoadAsset("Skin").Holds<platform::Material>());
  EXPECT_TRUE(catalogue.LoadAsset("click_button").Holds<platform::media::AudioClip>());
  EXPECT_TRUE(catalogue.LoadAsset("Intro").Holds<platform::media::SequenceAsset>());

  platform::storage::AssetHandle scene = catalogue.LoadScene("1.MainScene");
  // The scene's handle is checked only after frames have run, since the load may finish during
  // them.
  RunFrames(*host, [] { return false; });
  ASSERT_TRUE(scene.Succeeded()) << scene.Error();
  platform::Engine& engine = host->GetEngine();
  EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "1.MainScene");
  // Finding components by their C++ type shows that the class names in the scene file were
  // resolved through the host's registrations.
  auto* image = engine.FindObjectOfType<platform::ui::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetSprite()->size, platform::Vector2(64, 32)) << "the catalogue's sprite";
  EXPECT_NE(engine.FindObjectOfType<platform::media::AudioSource>(), nullptr);
}

// What the host refuses to start with, and the line that says why.
TEST_F(PlatformHostTest, BrokenFoldersStopTheStartNamingTheFolder) {
  platform::storage::TempDir scratch;
  std::filesystem::create_directory(scratch / "empty");
  std::filesystem::create_directory(scratch / "broken");
  // The entry is well formed but its prefab is never created, so the index can be read and it is
  // the check of its files that fails.
  std::ofstream(scratch / "broken/catalogue.json")
      << R"({"Home": {"type": "prefab", "file": "Views/Home.prefab"}})";
  std::ofstream(scratch / "file") << "x";
  // The first three cases name no data folder: they throw at the content checks, before the host
  // makes or locks one. The last one passes those checks with the shipped content and fails
  // because its data path is a regular file.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--content-dir", (scratch / "missing").string()},
       "The content folder " + (scratch / "missing").string() +
           " is missing; pass --content-dir DIR"},
      {{"--content-dir", (scratch / "empty").string()},
       "The content folder " + (scratch / "empty").string() + " is empty; pass --content-dir DIR"},
      {{"--content-dir", (scratch / "broken").string()},
       "The asset catalogue names files that are missing: Views/Home.prefab (\"Home\")"},
      {{"--data-dir", (scratch / "file").string()},
       "Cannot use the data folder " + (scratch / "file").string() + ": Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<const char*> argv = {"bramblet", "--headless"};
    for (const auto& arg : c.args) argv.push_back(arg.c_str());
    try {
      PlatformHost host(static_cast<int>(argv.size()), argv.data());
      // Reached only when the constructor returns, which means that the broken folder was
      // accepted.
      ADD_FAILURE() << "started";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST_F(PlatformHostTest, ASecondCopyOnTheSameDataFolderRefusesToStart) {
  auto first = Start({"--headless"}, Fixture());
  first->Prefs()->SetInt("Launches", 1);
  try {
    // The first host is still alive and holds the lock, although both hosts belong to the same
    // process.
    Start({"--headless"}, Fixture());
    ADD_FAILURE() << "two copies on one data folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Another copy of the game is running on the data folder " +
                                         data.Path().string()),
              std::string::npos)
        << e.what();
  }
  first->Quit();
  // Destroying the first host releases the lock, so the third start succeeds; it must find the
  // saved value, untouched by the refused start.
  first.reset();
  EXPECT_EQ(Start({"--headless"}, Fixture())->Prefs()->GetInt("Launches"), 1);
}

TEST(QuitSignal, AClosedTerminalAsksToQuitLikeCtrlC) {
  InstallQuitSignalHandlers();
  EXPECT_FALSE(QuitSignalled());
  // The handler has run by the time raise returns. It also put back the default action, so raising
  // SIGHUP a second time would end the test process.
  std::raise(SIGHUP);
  EXPECT_TRUE(QuitSignalled());
}

}  // namespace
}  // namespace app
