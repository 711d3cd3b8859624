/*
 * Drives prefab loads through a real catalogue and checks what the caller sees on the handle, in
 * the event log and on the console. LoadAsset only queues the work, so a test must run a frame
 * before it reads the handle. The last test builds its own loop, engine and catalogue, because it
 * has to destroy the engine while a load is still waiting.
 */
#include "platform/engine/prefab_loader.hpp"

#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/testing/catalogue_test_content.hpp"
#include "platform/storage/content_path.hpp"

namespace platform {
namespace {

using testing::Tag;

class PrefabLoaderTest : public testing::CatalogueTest {};

TEST_F(PrefabLoaderTest, APrefabLoadsByKeyAndItsCopiesWakeWithTheirFields) {
  storage::AssetHandle handle = catalogue.LoadAsset("Popup");
  Frame();
  ASSERT_TRUE(handle.Succeeded()) << handle.Error();
  auto prefab = handle.Result<Prefab>();
  EXPECT_EQ(prefab->File(), "Views/Popup.prefab");
  EXPECT_TRUE(events.empty()) << "the template stays asleep";

  GameObject& copy = Instantiate(prefab->Root());
  auto* tag = copy.GetComponent<Tag>();
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->label, "Daily reward");
  // The expected object is looked up from the copy, so a reference still aimed at the template's
  // own Close would fail here.
  EXPECT_EQ(tag->target.Get(), &copy.GetTransform().Find("Close")->GetGameObject())
      << "the reference points into the copy";
  EXPECT_EQ(events, (std::vector<std::string>{"Daily reward.Awake", "close.Awake"}));
}

TEST_F(PrefabLoaderTest, AFileThatDoesNotBuildFailsTheLoadNamingTheFile) {
  struct Case {
    const char* key;
    const char* message;
  };
  const Case cases[] = {
      {"UnknownClass", "Views/UnknownClass.prefab: Broken: "},
      {"Truncated", "Views/Truncated.prefab: "},
      {"Lost", "Views/Lost.prefab: No such file or directory"},
  };
  // One capture spans all the cases. Each expected message starts with its own file name, so text
  // left by an earlier case cannot satisfy a later one.
  ConsoleCapture console;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    storage::AssetHandle handle = catalogue.LoadAsset(c.key);
    Frame();
    ASSERT_TRUE(handle.Failed());
    EXPECT_NE(handle.Error().find(c.key), std::string::npos) << handle.Error();
    EXPECT_NE(handle.Error().find(c.message), std::string::npos) << handle.Error();
    EXPECT_TRUE(console.Contains(c.message));
  }
}

TEST_F(PrefabLoaderTest, KeysAreLookedUpAndFilesStayInsideTheContentFolder) {
  // This is the file path that the key Popup maps to; a path is not accepted in place of the key.
  EXPECT_THROW(catalogue.LoadAsset("Views/Popup.prefab"), storage::InvalidKeyError);
  EXPECT_THROW(catalogue.LoadAsset("NoSuchView"), storage::InvalidKeyError);
  // These leave the folder in three ways: directly, by climbing two levels after entering one, and
  // by an absolute path. Parsing the index already throws, before a load is requested.
  for (const char* file : {"../outside.prefab", "Views/../../outside.prefab", "/etc/passwd"}) {
    SCOPED_TRACE(file);
    EXPECT_THROW(storage::CatalogueIndex::Parse({{"Escape", {{"type", "prefab"}, {"file", file}}}},
                                                Content()),
                 storage::PathEscapeError);
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The using-declaration republishes Content() here, so the plain TEST below can call it without
// being a fixture.
struct FixtureContent : testing::CatalogueTest {
  using CatalogueTest::Content;
};

TEST(PrefabLoaderShutdownTest, ALoadStillQueuedWhenTheEngineGoesFailsInsteadOfBuilding) {
  TestLoop loop;
  auto engine = std::make_unique<Engine>(loop);
  storage::AssetCatalogue catalogue{storage::CatalogueIndex::Load(FixtureContent::Content()),
                                    storage::AssetLoaderRegistry::WithDefaults(), loop};
  RegisterPrefabLoader(catalogue.Loaders(), *engine);
  storage::AssetHandle handle = catalogue.LoadAsset("Popup");
  // The load is queued but has not run. Declaring the loop first lets it outlive the engine, and
  // the step below then runs the loader, which finds that the loop's engine is no longer the one
  // it captured.
  engine.reset();
  ConsoleCapture console;
  loop.Step(TestLoop::kFrame);
  ASSERT_TRUE(handle.Failed());
  EXPECT_NE(handle.Error().find("the engine has shut down"), std::string::npos) << handle.Error();
  EXPECT_EQ(console.Texts(LogLevel::Error), std::vector<std::string>{})
      << "a shut-down game's pending load is no error";
}

}  // namespace
}  // namespace platform
