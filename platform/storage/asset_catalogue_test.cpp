/*
 * Runs an asset catalogue and its index through whole scenarios: loading, waiting, awaiting,
 * releasing, scene activation and bad input. The catalogue tests share a fixture over a content
 * folder on disk and move time by hand, so a load stays pending until a loop step or a wait
 * completes it. Between those points they compare handle state, reference counts and the number of
 * loader runs. The index tests need no loop: they parse inline JSON or write small files into a
 * temporary folder.
 */
#include "platform/storage/asset_catalogue.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/storage/catalogue_assets.hpp"
#include "platform/storage/content_path.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace platform::storage {
namespace {

// The keys used with the fixture, such as "Greeting" and "HomeView", have to exist in this
// folder's catalogue.json.
const std::filesystem::path kContent =
    std::filesystem::path(BRAMBLET_TESTDATA_DIR) / "testdata/content";

// Stands for a template class that an engine library registers.
struct Template {
  // The key of the entry it was made from, so a test can tell which entry reached the loader.
  std::string name;
};

class AssetCatalogueTest : public testing::Test {
 protected:
  // Reads the index from disk, so a broken test catalogue throws here, before a test body runs.
  AssetCatalogueTest()
      : catalogue_(CatalogueIndex::Load(kContent), AssetLoaderRegistry::WithDefaults(), loop_) {
    // The default loaders do not cover "prefab". Without this one, loading "HomeView" would be
    // refused for want of a loader, as "Intro" is below.
    catalogue_.Loaders().Register<Template>("prefab", [this](const CatalogueEntry& entry) {
      ++templateLoads_;
      return std::make_shared<Template>(Template{entry.Key});
    });
  }

  // Declared before the catalogue because members are built in declaration order and the
  // catalogue's constructor takes the loop. It is also destroyed after the catalogue.
  TestLoop loop_;
  AssetCatalogue catalogue_;
  // Counts runs of the prefab loader, not calls of LoadAsset, which is how the tests see loads
  // being shared or skipped.
  int templateLoads_ = 0;
};

TEST_F(AssetCatalogueTest, LoadsCompleteInTheNextFrameWithOneCallback) {
  auto text = catalogue_.LoadAsset("Greeting");
  auto flags = catalogue_.LoadAsset("Flags");
  auto icon = catalogue_.LoadAsset("Icon");
  auto click = catalogue_.LoadAsset("click_button");
  int calls = 0;
  // Added while the load is pending, so it is queued on the operation rather than called here.
  text.Completed([&](const AssetHandle& done) {
    ++calls;
    EXPECT_TRUE(done.Succeeded());
  });
  EXPECT_TRUE(text.IsValid());
  EXPECT_FALSE(text.IsDone());
  EXPECT_EQ(text.Status(), AsyncOperationStatus::None);
  EXPECT_EQ(text.PercentComplete(), 0.0f);

  // The first step completes the loads; the second would reveal a callback that runs again in a
  // later frame.
  loop_.Step(TestLoop::kFrame);
  loop_.Step(TestLoop::kFrame);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(text.Succeeded());
  EXPECT_EQ(text.PercentComplete(), 1.0f);
  EXPECT_EQ(text.Result<TextAsset>()->Text, "Hello");
  EXPECT_EQ(flags.Result<SettingsAsset>()->Json["count"], 3);
  EXPECT_EQ(icon.Result<AssetDescriptor>()->Fields["width"], 64);
  // 0.25 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(click.Result<AssetDescriptor>()->Fields["length"], 0.25);
  // The descriptor keeps the entry's whole field object, so "type" is present next to the media
  // fields.
  EXPECT_EQ(click.Result<AssetDescriptor>()->Fields["type"], "audio");
  // A callback added after completion runs at once.
  text.Completed([&](const AssetHandle&) { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(AssetCatalogueTest, TheTypedViewRefusesAnotherClass) {
  auto view = catalogue_.LoadAsset("HomeView");
  // The result class is recorded when the load is created, so it can be asked for while the load
  // is pending.
  EXPECT_TRUE(view.Holds<Template>());
  EXPECT_FALSE(view.Holds<TextAsset>());
  // The class is checked before the result is looked at, so a wrong type throws even now, while
  // the right type merely gives null.
  EXPECT_THROW(view.Result<TextAsset>(), AssetTypeMismatch);
  EXPECT_EQ(view.Result<Template>(), nullptr);  // not loaded yet
  view.WaitForCompletion();
  EXPECT_EQ(view.Result<Template>()->name, "HomeView");
  EXPECT_THROW(view.Result<TextAsset>(), AssetTypeMismatch);
}

TEST_F(AssetCatalogueTest, UnknownKeysAndTypesFailAtOnce) {
  try {
    // A key is looked up as it stands and not used as a path, so this one fails as unknown.
    catalogue_.LoadAsset("Views/../../etc/passwd");
    FAIL() << "an unknown key loaded";
  } catch (const InvalidKeyError& e) {
    EXPECT_NE(std::string(e.what()).find("'Views/../../etc/passwd'"), std::string::npos);
  }
  EXPECT_THROW(catalogue_.LoadAsset("Intro"), std::logic_error);  // no sequence loader
  // The valid key comes first, so the zero count below shows that a bad key later in the list
  // leaves no load behind.
  std::vector<std::string> keys = {"Greeting", "Nope"};
  EXPECT_THROW(catalogue_.Preload(keys), InvalidKeyError);
  EXPECT_EQ(catalogue_.ReferenceCount("Greeting"), 0);  // nothing started
}

TEST_F(AssetCatalogueTest, OneKeySharesOneLoadAndCountsReferences) {
  auto first = catalogue_.LoadAsset("HomeView");
  auto second = catalogue_.LoadAsset("HomeView");
  // Handles are equal when they share one operation, so this shows that the second call joined the
  // first load.
  EXPECT_EQ(first, second);
  EXPECT_EQ(catalogue_.ReferenceCount("HomeView"), 2);
  loop_.Step(TestLoop::kFrame);
  EXPECT_EQ(templateLoads_, 1);

  catalogue_.Release(first);
  // Validity belongs to the shared operation, not to the handle that was released: one of two
  // references is left.
  EXPECT_TRUE(second.IsValid());
  catalogue_.Release(second);
  EXPECT_FALSE(second.IsValid());
  EXPECT_EQ(catalogue_.ReferenceCount("HomeView"), 0);
  // With the count at zero, another release is refused instead of taking the count negative.
  EXPECT_THROW(catalogue_.Release(second), std::invalid_argument);

  auto again = catalogue_.LoadAsset("HomeView");
  // The old handles still keep the ended operation alive, so the new load cannot reuse its address
  // and compare equal by chance.
  EXPECT_NE(again, first);
  again.WaitForCompletion();
  EXPECT_EQ(templateLoads_, 2);
}

TEST_F(AssetCatalogueTest, AFailedLoadNamesItsKeyAndStaysUntilReleased) {
  // Has to exist before the step, since the error line is written at the moment the load fails.
  ConsoleCapture console;
  auto missing = catalogue_.LoadAsset("Missing");
  loop_.Step(TestLoop::kFrame);
  ASSERT_TRUE(missing.Failed());
  EXPECT_TRUE(missing.IsDone());
  EXPECT_FALSE(missing.Result());
  EXPECT_NE(missing.Error().find("'Missing'"), std::string::npos) << missing.Error();
  EXPECT_TRUE(console.Contains("'Missing'"));
  // A failed load stays under its key: asking again joins it and gives the same failure, with no
  // second attempt.
  EXPECT_EQ(catalogue_.LoadAsset("Missing"), missing);
}

TEST_F(AssetCatalogueTest, WaitingCompletesAPendingLoadInPlaceOnce) {
  auto text = catalogue_.LoadAsset("Greeting");
  int calls = 0;
  text.Completed([&](const AssetHandle&) { ++calls; });
  // No frame runs: the load completes inside the wait instead of blocking for one.
  EXPECT_EQ(text.WaitForCompletion().As<TextAsset>()->Text, "Hello");
  EXPECT_EQ(calls, 1);
  // The load is already done when this frame runs, and completing it again does nothing, so the
  // callback count stays at 1.
  loop_.Step(TestLoop::kFrame);
  EXPECT_EQ(calls, 1);
}

// The catalogue is held by reference across the suspension, so it must outlive the task.
Task<std::string> ReadGreeting(AssetCatalogue& catalogue) {
  AssetHandle handle = co_await catalogue.LoadAsset("Greeting");
  // Awaiting a failed load resumes normally instead of throwing, so the coroutine has to check the
  // outcome itself.
  co_return handle.Succeeded() ? handle.Result<TextAsset>()->Text : handle.Error();
}

// Takes the handle by value so that the coroutine keeps its own copy while suspended.
Task<bool> AwaitFailure(AssetHandle handle) {
  AssetHandle done = co_await handle;
  co_return done.Failed();
}

TEST_F(AssetCatalogueTest, CoroutinesAwaitHandles) {
  auto greeting = ReadGreeting(catalogue_);
  EXPECT_FALSE(greeting.IsCompleted());
  // One step is enough: the awaiter is an ordinary completion callback, so the coroutine resumes
  // within the call that finishes the load.
  loop_.Step(TestLoop::kFrame);
  ASSERT_TRUE(greeting.IsCompleted());
  EXPECT_EQ(greeting.Result(), "Hello");
}

TEST_F(AssetCatalogueTest, ReleasingAPendingLoadEndsItWithoutLoading) {
  auto handle = catalogue_.LoadAsset("HomeView");
  auto failed = AwaitFailure(handle);
  // Releasing the last reference fails the pending load and resumes the waiting coroutine inside
  // this call, so the checks that follow need no step.
  catalogue_.Release(handle);
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_TRUE(failed.Result());
  // Gives a load left over in the frame queue its chance to run; the loader count must still be
  // zero.
  loop_.Step(TestLoop::kFrame);
  EXPECT_EQ(templateLoads_, 0);
  EXPECT_EQ(catalogue_.ReferenceCount("HomeView"), 0);
}

TEST_F(AssetCatalogueTest, ScenesActivateOnLoadOrWhenAsked) {
  std::vector<std::string> activated;
  catalogue_.SetSceneActivator(
      [&](const SceneInstance& scene) { activated.push_back(scene.Key()); });

  // The last argument turns off activation on load, so the load can succeed while the scene stays
  // inactive.
  auto held = catalogue_.LoadScene("1.MainScene", LoadSceneMode::Single, false);
  loop_.Step(TestLoop::kFrame);
  ASSERT_TRUE(held.Succeeded());
  auto scene = held.Result<SceneInstance>();
  EXPECT_FALSE(scene->IsActivated());
  EXPECT_TRUE(activated.empty());
  auto activation = scene->ActivateAsync();
  // Asked for before the first activation has run. Both tasks complete, yet the activator is
  // called once, as the single entry in the list shows.
  auto sameActivation = scene->ActivateAsync();
  loop_.Step(TestLoop::kFrame);
  EXPECT_TRUE(activation.IsCompleted());
  EXPECT_TRUE(sameActivation.IsCompleted());
  EXPECT_EQ(activated, std::vector<std::string>{"1.MainScene"});

  auto direct = catalogue_.LoadScene("1.MainScene", LoadSceneMode::Additive);
  // Activation is part of this load, so waiting runs the loader and the activator without a frame.
  direct.WaitForCompletion();
  EXPECT_TRUE(direct.Result<SceneInstance>()->IsActivated());
  EXPECT_EQ(direct.Result<SceneInstance>()->Mode(), LoadSceneMode::Additive);
  EXPECT_EQ(activated.size(), 2u);
  // "Greeting" is a known key, but it is not a scene, so it is refused like an unknown one.
  EXPECT_THROW(catalogue_.LoadScene("Greeting"), InvalidKeyError);

  // Scene loads are not shared by key: two earlier handles to this scene are still held, yet the
  // activator runs a third time.
  catalogue_.LoadScene("1.MainScene");
  loop_.Step(TestLoop::kFrame);
  EXPECT_EQ(activated.size(), 3u) << "a load runs without anyone holding its handle";
}

TEST_F(AssetCatalogueTest, ASceneThatFailsToActivateIsNotReportedActive) {
  int attempts = 0;
  catalogue_.SetSceneActivator([&](const SceneInstance&) {
    ++attempts;
    throw std::runtime_error("the scene file does not build");
  });
  auto held = catalogue_.LoadScene("1.MainScene", LoadSceneMode::Single, false);
  loop_.Step(TestLoop::kFrame);
  auto scene = held.Result<SceneInstance>();
  auto activation = scene->ActivateAsync();
  loop_.Step(TestLoop::kFrame);
  EXPECT_TRUE(activation.IsFaulted());
  EXPECT_FALSE(scene->IsActivated());
  // The failure is remembered: this task is faulted without a step, and the activator is not tried
  // again.
  EXPECT_TRUE(scene->ActivateAsync().IsFaulted());
  EXPECT_EQ(attempts, 1);
  EXPECT_THROW(activation.Result(), std::runtime_error);
}

TEST_F(AssetCatalogueTest, TrackedCopiesHoldAReferenceUntilReleased) {
  auto handle = catalogue_.LoadAsset("HomeView");
  // This second load raises the count to 2, and instance 7 takes over that reference. Releasing
  // the first handle leaves 1, and releasing the instance leaves 0.
  catalogue_.TrackInstance(7, catalogue_.LoadAsset("HomeView"));
  catalogue_.Release(handle);
  EXPECT_EQ(catalogue_.ReferenceCount("HomeView"), 1);
  EXPECT_TRUE(catalogue_.ReleaseInstance(7));
  EXPECT_FALSE(catalogue_.ReleaseInstance(7));
  EXPECT_EQ(catalogue_.ReferenceCount("HomeView"), 0);
}

TEST(CatalogueIndex, RefusesMalformedEntriesAndFilesOutsideTheContent) {
  EXPECT_THROW(
      CatalogueIndex::Parse(nlohmann::json::parse(R"({"A": {"file": "a.txt"}})"), kContent),
      std::invalid_argument);
  // Parse lets the path error through with its own type; Load would turn it into a runtime_error
  // that starts with the file name.
  EXPECT_THROW(CatalogueIndex::Parse(
                   nlohmann::json::parse(R"({"A": {"type": "text", "file": "../x"}})"), kContent),
               PathEscapeError);
  auto index = CatalogueIndex::Parse(
      nlohmann::json::parse(R"({"A": {"type": "sprite", "width": 4}})"), kContent);
  ASSERT_NE(index.Find("A"), nullptr);
  EXPECT_FALSE(index.Find("A")->File);
  EXPECT_EQ(index.Find("B"), nullptr);
}

// Every file the catalogue reads names itself and its problem when it fails.
TEST(CatalogueIndex, AProblemWithTheIndexFileNamesTheFile) {
  TempDir dir;
  const auto file = (dir / CatalogueIndex::kFileName).string();
  // Compares only the start of the message, because the text after it may come from the JSON
  // parser.
  const auto expectError = [&](const std::string& start) {
    try {
      CatalogueIndex::Load(dir.Path());
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(start)) << e.what();
    }
  };
  expectError(file + ": No such file or directory");
  std::filesystem::create_directory(file);
  expectError(file + ": is a folder, not a file");
  // The folder has to go before a file of the same name can be written.
  std::filesystem::remove(file);
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // reads it. The object is cut off after its comma.
  std::ofstream(file) << R"({"A": {"type": "text", "file": "a.txt"},)";
  expectError(file + ": malformed JSON");
  // Each new stream truncates the file. Here a complete object is followed by a second value,
  // which also counts as malformed.
  std::ofstream(file) << R"({"A": {"type": "text", "file": "a.txt"}} {})";
  expectError(file + ": malformed JSON");
  std::ofstream(file) << R"({"A": {"file": "a.txt"}})";
  expectError(file + ": Catalogue entry 'A' has no \"type\"");
}

TEST(CatalogueIndex, CheckingTheFilesNamesEveryMissingOne) {
  TempDir dir;
  std::filesystem::create_directory(dir / "Views");
  std::ofstream(dir / "Views/Home.prefab") << "{}";
  // A folder where a file is expected: the path exists, but it must still be reported as missing.
  std::filesystem::create_directory(dir / "Views/Folder.prefab");
  std::ofstream(dir / CatalogueIndex::kFileName) << R"({
    "Home": {"type": "prefab", "file": "Views/Home.prefab"},
    "Shop": {"type": "prefab", "file": "Views/Shop.prefab"},
    "Folder": {"type": "prefab", "file": "Views/Folder.prefab"},
    "Icon": {"type": "sprite", "width": 4}})";
  try {
    CatalogueIndex::Load(dir.Path()).CheckFiles();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    // Sorted by file name, so "Folder" precedes "Shop" although the index lists it later. "Icon"
    // names no file and is skipped.
    EXPECT_STREQ(e.what(),
                 "The asset catalogue names files that are missing: Views/Folder.prefab "
                 "(\"Folder\"), Views/Shop.prefab (\"Shop\")");
  }
  std::filesystem::remove(dir / "Views/Folder.prefab");
  std::ofstream(dir / "Views/Shop.prefab") << "{}";
  std::ofstream(dir / "Views/Folder.prefab") << "{}";
  EXPECT_NO_THROW(CatalogueIndex::Load(dir.Path()).CheckFiles());
}

TEST_F(AssetCatalogueTest, ASettingsFileThatIsAFolderOrMalformedFailsNamingTheFile) {
  TempDir dir;
  std::filesystem::create_directory(dir / "Folder.json");
  // The number fits the JSON grammar but overflows a double, which the JSON library reports as a
  // different exception from a syntax error. Both must come out as malformed JSON.
  std::ofstream(dir / "Broken.json") << "{\"a\": 1e999}";
  std::ofstream(dir / CatalogueIndex::kFileName) << R"({
    "Folder": {"type": "settings", "file": "Folder.json"},
    "Broken": {"type": "settings", "file": "Broken.json"}})";
  AssetCatalogue catalogue(CatalogueIndex::Load(dir.Path()), AssetLoaderRegistry::WithDefaults(),
                           loop_);
  ConsoleCapture console;
  for (const auto& [key, message] : {std::pair{"Folder", "Folder.json: is a folder, not a file"},
                                     std::pair{"Broken", "Broken.json: malformed JSON"}}) {
    auto handle = catalogue.LoadAsset(key);
    loop_.Step(TestLoop::kFrame);
    ASSERT_TRUE(handle.Failed()) << key;
    // Searches within the text because the load puts the key and the type in front of the loader's
    // message.
    EXPECT_NE(handle.Error().find(message), std::string::npos) << handle.Error();
  }
}

}  // namespace
}  // namespace platform::storage
