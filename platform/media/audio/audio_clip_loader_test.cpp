/*
 * Loads three assets from the test content through a catalogue that knows the audio loader, then
 * checks the clips and the one failure.
 */
#include "platform/media/audio/audio_clip_loader.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/media/audio/audio_clip.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace platform::media {
namespace {

TEST(AudioClipLoader, ClipsTakeTheirLengthFromTheEntryOrTheDescriptor) {
  TestLoop loop;
  auto loaders = storage::AssetLoaderRegistry::WithDefaults();
  // The audio loader joins the defaults before the catalogue is given the registry.
  RegisterAudioClipLoader(loaders);
  const auto content = std::filesystem::path(BRAMBLET_TESTDATA_DIR) / "testdata/content";
  storage::AssetCatalogue catalogue(storage::CatalogueIndex::Load(content), loaders, loop);

  auto click = catalogue.LoadAsset("button_click");
  auto theme = catalogue.LoadAsset("theme");
  auto silence = catalogue.LoadAsset("silence");
  // The requests are only read after the loop has stepped.
  loop.Step(0.1);
  loop.Step(0.1);
  ASSERT_TRUE(click.Succeeded());
  EXPECT_EQ(click.Result<AudioClip>()->Name(), "button_click");
  EXPECT_EQ(click.Result<AudioClip>()->Length(), 0.25);
  EXPECT_EQ(click.Result<AudioClip>()->File()->filename(), "button_click.ogg");
  ASSERT_TRUE(theme.Succeeded());
  EXPECT_EQ(theme.Result<AudioClip>()->Length(), 12.5);
  // The loader leaves the file empty when the entry has none or names only a ".json" descriptor.
  EXPECT_FALSE(theme.Result<AudioClip>()->File());
  EXPECT_TRUE(silence.Failed());
  // Finding "length" in the error ties the failure to the loader's own check.
  EXPECT_NE(silence.Error().find("length"), std::string::npos);
}

}  // namespace
}  // namespace platform::media
