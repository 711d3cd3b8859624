#include "screenflow/helpers/load_image_helper.hpp"

#include <gtest/gtest.h>

#include "framework/pools/object_pool_manager.hpp"
#include "screenflow/testkit/screen_flow_test.hpp"

namespace screenflow {
namespace {

using namespace screenflow::testkit;

// The game's content, with sprites read as their catalogue entries describe them.
class LoadImageHelperTest : public ScreenFlowTest {
 protected:
  LoadImageHelperTest() {
    UseContent();
    configureProject = [](platform::di::ContainerBuilder& builder) {
      builder.Register<framework::ObjectPoolManager>(platform::di::Lifetime::Singleton).AsSelf();
      builder.Register<LoadImageHelper>(platform::di::Lifetime::Singleton).AsSelf();
    };
    Boot();
  }
};

TEST_F(LoadImageHelperTest, AKeyThatDoesNotExistGivesThePlaceholder) {
  catalogue->Loaders().Register<platform::ui::Sprite>(
      "sprite", [](const platform::storage::CatalogueEntry& entry) {
        return std::make_shared<platform::ui::Sprite>(
            platform::ui::Sprite{entry.Key,
                                 entry.File->filename().string(),
                                 {entry.Fields.at("width"), entry.Fields.at("height")}});
      });
  auto helper = Resolve<LoadImageHelper>();
  auto sprite = Finish(helper->LoadLocalSprite("Missing_Icon"));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "None_Texture");
  EXPECT_EQ(sprite->texture, "None_Texture.png");
  // A key that is not a sprite falls back the same way.
  EXPECT_EQ(Finish(helper->LoadLocalSprite("UIPopupNotice"))->name, "None_Texture");
}

}  // namespace
}  // namespace screenflow
