#include "platform/storage/asset_catalogue.hpp"

#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/core/test_loop.hpp"
#include "platform/storage/catalogue_assets.hpp"
#include "platform/storage/content_path.hpp"

namespace platform::storage {
namespace {

const std::filesystem::path kContent =
    std::filesystem::path(BRAMBLET_TESTDATA_DIR) / "testdata/content";

// Stands for a template class that an engine library registers.
struct Template {
  std::string name;
};

class AssetCatalogueTest : public testing::Test {
 protected:
  AssetCatalogueTest()
      : catalogue_(CatalogueIndex::Load(kContent), AssetLoaderRegistry::WithDefaults(), loop_) {
    catalogue_.Loaders().Register<Template>("prefab", [this](const CatalogueEntry& entry) {
      ++templateLoads_;
      return std::make_shared<Template>(Template{entry.Key});
    });
  }

  TestLoop loop_;
  AssetCatalogue catalogue_;
  int templateLoads_ = 0;
};

TEST_F(AssetCatalogueTest, LoadsCompleteInTheNextFrameWithOneCallback) {
  auto text = catalogue_.LoadAsset("Greeting");
  auto flags = catalogue_.LoadAsset("Flags");
  auto icon = catalogue_.LoadAsset("Icon");
  auto click = catalogue_.LoadAsset("click_button");
  int calls = 0;
  text.Completed([&](const AssetHandle& done) {
    ++calls;
    EXPECT_TRUE(done.Succeeded());
  });
  EXPECT_TRUE(text.IsValid());
  EXPECT_FALSE(text.IsDone());
  EXPECT_EQ(text.Status(), AsyncOperationStatus::None);
  EXPECT_EQ(text.PercentComplete(), 0.0f);

  loop_.Step(TestLoop::kFrame);
  loop_.Step(TestLoop::kFrame);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(text.Succeeded());
  EXPECT_EQ(text.PercentComplete(), 1.0f);
  EXPECT_EQ(text.Result<TextAsset>()->Text, "Hello");
  EXPECT_EQ(flags.Result<SettingsAsset>()->Json["count"], 3);
  EXPECT_EQ(icon.Result<AssetDescriptor>()->Fields["width"], 64);
  EXPECT_EQ(click.Result<AssetDescriptor>()->Fields["length"], 0.25);
  EXPECT_EQ(click.Result<AssetDescriptor>()->Fields["type"], "audio");
  // A callback added after completion runs at once.
  text.Completed([&](const AssetHandle&) { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(AssetCatalogueTest, TheTypedViewRefusesAnotherClass) {
  auto view = catalogue_.LoadAsset("HomeView");
  EXPECT_TRUE(view.Holds<Template>());
  EXPECT_FALSE(view.Holds<TextAsset>());
  EXPECT_THROW(view.Result<TextAsset>(), AssetTypeMismatch);
  EXPECT_EQ(view.Result<Template>(), nullptr);  // not loaded yet
  view.WaitForCompletion();
  EXPECT_EQ(view.Result<Template>()->name, "HomeView");
  EXPECT_THROW(view.Result<TextAsset>(), AssetTypeMismatch);
}

TEST_F(AssetCatalogueTest, UnknownKeysAndTypesFailAtOnce) {
  try {
    catalogue_.LoadAsset("Views/../../etc/passwd");
    FAIL() << "an unknown key loaded";
  } catch (const InvalidKeyError& e) {
    EXPECT_NE(std::string(e.what()).find("'Views/../../etc/passwd'"), std::string::npos);
  }
  EXPECT_THROW(catalogue_.LoadAsset("Intro"), std::logic_error);  // no sequence loader
  std::vector<std::string> keys = {"Greeting", "Nope"};
  EXPECT_THROW(catalogue_.Preload(keys), InvalidKeyError);
  EXPECT_EQ(catalogue_.ReferenceCount("Greeting"), 0);  // nothing started
}

TEST_F(AssetCatalogueTest, OneKeySharesOneLoadAndCountsReferences) {
  auto first = catalogue_.LoadAsset("HomeView");
  auto second = catalogue_.LoadAsset("HomeView");
  EXPECT_EQ(first, second);
  EXPECT_EQ(catalogue_.ReferenceCount("HomeView"), 2);
  loop_.Step(TestLoop::kFrame);
  EXPECT_EQ(templateLoads_, 1);

  catalogue_.Release(first);
  EXPECT_TRUE(second.IsValid());
  catalogue_.Release(second);
  EXPECT_FALSE(second.IsValid());
  EXPECT_EQ(catalogue_.ReferenceCount("HomeView"), 0);
  EXPECT_THROW(catalogue_.Release(second), std::invalid_argument);

  auto again = catalogue_.LoadAsset("HomeView");
  EXPECT_NE(again, first);
  again.WaitForCompletion();
  EXPECT_EQ(templateLoads_, 2);
}

TEST_F(AssetCatalogueTest, AFailedLoadNamesItsKeyAndStaysUntilReleased) {
  ConsoleCapture console;
  auto missing = catalogue_.LoadAsset("Missing");
  loop_.Step(TestLoop::kFrame);
  ASSERT_TRUE(missing.Failed());
  EXPECT_TRUE(missing.IsDone());
  EXPECT_FALSE(missing.Result());
  EXPECT_NE(missing.Error().find("'Missing'"), std::string::npos) << missing.Error();
  EXPECT_TRUE(console.Contains("'Missing'"));
  EXPECT_EQ(catalogue_.LoadAsset("Missing"), missing);
}

TEST_F(AssetCatalogueTest, WaitingCompletesAPendingLoadInPlaceOnce) {
  auto text = catalogue_.LoadAsset("Greeting");
  int calls = 0;
  text.Completed([&](const AssetHandle&) { ++calls; });
  // No frame runs: the load completes inside the wait instead of blocking for one.
  EXPECT_EQ(text.WaitForCompletion().As<TextAsset>()->Text, "Hello");
  EXPECT_EQ(calls, 1);
  loop_.Step(TestLoop::kFrame);
  EXPECT_EQ(calls, 1);
}

Task<std::string> ReadGreeting(AssetCatalogue& catalogue) {
  AssetHandle handle = co_await catalogue.LoadAsset("Greeting");
  co_return handle.Succeeded() ? handle.Result<TextAsset>()->Text : handle.Error();
}

Task<bool> AwaitFailure(AssetHandle handle) {
  AssetHandle done = co_await handle;
  co_return done.Failed();
}

TEST_F(AssetCatalogueTest, CoroutinesAwaitHandles) {
  auto greeting = ReadGreeting(catalogue_);
  EXPECT_FALSE(greeting.IsCompleted());
  loop_.Step(TestLoop::kFrame);
  ASSERT_TRUE(greeting.IsCompleted());
  EXPECT_EQ(greeting.Result(), "Hello");
}

TEST_F(AssetCatalogueTest, ReleasingAPendingLoadEndsItWithoutLoading) {
  auto handle = catalogue_.LoadAsset("HomeView");
  auto failed = AwaitFailure(handle);
  catalogue_.Release(handle);
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_TRUE(failed.Result());
  loop_.Step(TestLoop::kFrame);
  EXPECT_EQ(templateLoads_, 0);
  EXPECT_EQ(catalogue_.ReferenceCount("HomeView"), 0);
}

TEST_F(AssetCatalogueTest, ScenesActivateOnLoadOrWhenAsked) {
  std::vector<std::string> activated;
  catalogue_.SetSceneActivator(
      [&](const SceneInstance& scene) { activated.push_back(scene.Key()); });

  auto held = catalogue_.LoadScene("1.MainScene", LoadSceneMode::Single, false);
  loop_.Step(TestLoop::kFrame);
  ASSERT_TRUE(held.Succeeded());
  auto scene = held.Result<SceneInstance>();
  EXPECT_FALSE(scene->IsActivated());
  EXPECT_TRUE(activated.empty());
  auto activation = scene->ActivateAsync();
  auto sameActivation = scene->ActivateAsync();
  loop_.Step(TestLoop::kFrame);
  EXPECT_TRUE(activation.IsCompleted());
  EXPECT_TRUE(sameActivation.IsCompleted());
  EXPECT_EQ(activated, std::vector<std::string>{"1.MainScene"});

  auto direct = catalogue_.LoadScene("1.MainScene", LoadSceneMode::Additive);
  direct.WaitForCompletion();
  EXPECT_TRUE(direct.Result<SceneInstance>()->IsActivated());
  EXPECT_EQ(direct.Result<SceneInstance>()->Mode(), LoadSceneMode::Additive);
  EXPECT_EQ(activated.size(), 2u);
  EXPECT_THROW(catalogue_.LoadScene("Greeting"), InvalidKeyError);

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
  EXPECT_TRUE(scene->ActivateAsync().IsFaulted());
  EXPECT_EQ(attempts, 1);
  EXPECT_THROW(activation.Result(), std::runtime_error);
}

TEST_F(AssetCatalogueTest, TrackedCopiesHoldAReferenceUntilReleased) {
  auto handle = catalogue_.LoadAsset("HomeView");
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
  EXPECT_THROW(CatalogueIndex::Parse(
                   nlohmann::json::parse(R"({"A": {"type": "text", "file": "../x"}})"), kContent),
               PathEscapeError);
  auto index = CatalogueIndex::Parse(
      nlohmann::json::parse(R"({"A": {"type": "sprite", "width": 4}})"), kContent);
  ASSERT_NE(index.Find("A"), nullptr);
  EXPECT_FALSE(index.Find("A")->File);
  EXPECT_EQ(index.Find("B"), nullptr);
}

}  // namespace
}  // namespace platform::storage
