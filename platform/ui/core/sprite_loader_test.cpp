/*
 * Checks sprites loaded from a test catalogue, both directly and through prefab fields that name
 * them by key. The fixture connects the loaders, the component types and the engine's references
 * to one catalogue. Each test starts its loads, runs a frame so that they can finish, and only
 * then looks at the results.
 */
#include "platform/ui/core/sprite_loader.hpp"

#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/engine/catalogue_references.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/prefab_loader.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"
#include "platform/ui/ui_components.hpp"

namespace platform::ui {
namespace {

class SpriteLoaderTest : public testing::UiTest {
 protected:
  // The sprite loader and the reference lookup work together: the first builds sprites, the second
  // lets a key in a prefab field reach them.
  SpriteLoaderTest() {
    RegisterComponents(engine.Components());
    RegisterSpriteLoader(catalogue.Loaders());
    RegisterPrefabLoader(catalogue.Loaders(), engine);
    ReferToCatalogue<Sprite>(engine, catalogue, "sprite");
  }

  // Being a member, the catalogue is ready before the constructor body adds loaders to it. It uses
  // the fixture's `loop`, so loads advance with Frame().
  storage::AssetCatalogue catalogue{
      storage::CatalogueIndex::Load(std::filesystem::path(BRAMBLET_TESTDATA_DIR) /
                                    "testdata/content"),
      storage::AssetLoaderRegistry::WithDefaults(), loop};
};

TEST_F(SpriteLoaderTest, SpritesTakeTheirSizePivotAndImageFromTheCatalogue) {
  ConsoleCapture console;
  auto coin = catalogue.LoadAsset("coin");
  auto gem = catalogue.LoadAsset("gem");
  auto blank = catalogue.LoadAsset("blank");
  Frame();
  ASSERT_TRUE(coin.Succeeded()) << coin.Error();
  const Sprite& sprite = *coin.Result<Sprite>();
  EXPECT_EQ(sprite.name, "coin");
  EXPECT_EQ(sprite.size, Vector2(64, 32));
  EXPECT_EQ(sprite.pivot, Vector2(0.5f, 0));
  EXPECT_EQ(std::filesystem::path(sprite.texture).filename(), "coin.png");
  // The texture must be a path that can be opened from here, not just the right file name.
  EXPECT_TRUE(std::filesystem::is_regular_file(sprite.texture));

  ASSERT_TRUE(gem.Succeeded()) << gem.Error();
  EXPECT_EQ(gem.Result<Sprite>()->size, Vector2(24, 24)) << "from its descriptor";
  EXPECT_EQ(gem.Result<Sprite>()->pivot, Vector2(0.5f, 0.5f));
  // The entry's file is its descriptor, so there is no image to draw from, yet the load succeeds.
  EXPECT_TRUE(gem.Result<Sprite>()->texture.empty());
  ASSERT_TRUE(blank.Failed());
  // The text comes from the loader's size check, which shows that the size caused the failure.
  EXPECT_NE(blank.Error().find("\"height\""), std::string::npos) << blank.Error();
}

TEST_F(SpriteLoaderTest, PrefabFieldsNamingASpriteByKeyGetTheCatalogueSprite) {
  auto badge = catalogue.LoadAsset("CoinBadge");
  Frame();
  ASSERT_TRUE(badge.Succeeded()) << badge.Error();
  GameObject& copy = Instantiate(badge.Result<Prefab>()->Root());
  auto& image = *copy.GetComponent<Image>();
  ASSERT_NE(image.GetSprite(), nullptr);
  // A sprite made from the key alone would have no size, so 64 by 32 shows that the field was
  // filled from the catalogue.
  EXPECT_EQ(image.GetSprite()->size, Vector2(64, 32));
  image.SetNativeSize();
  EXPECT_EQ(RectOf(copy).SizeDelta(), Vector2(64, 32));

  // An asset of another type gives null, while a sprite that cannot be loaded throws. Reading a
  // key from JSON relies on telling the two apart.
  EXPECT_EQ(engine.References().Find<Sprite>("notAPicture"), nullptr) << "a text is no sprite";
  EXPECT_THROW(engine.References().Find<Sprite>("blank"), std::runtime_error);
}

// The prefab itself exists but names the missing key "ruby", so the error has to surface when the
// prefab loads, not when it is instantiated.
TEST_F(SpriteLoaderTest, AKeyTheCatalogueDoesNotHoldFailsThePrefabNamingFileAndField) {
  ConsoleCapture console;
  auto badge = catalogue.LoadAsset("GemBadge");
  Frame();
  ASSERT_TRUE(badge.Failed());
  // The file, object path, component and field lead up to the message that the sprite's JSON
  // reader throws.
  EXPECT_NE(badge.Error().find("Views/GemBadge.prefab: GemBadge/Icon: Image field 'sprite': no "
                               "sprite 'ruby' in the asset catalogue"),
            std::string::npos)
      << badge.Error();
}

}  // namespace
}  // namespace platform::ui
