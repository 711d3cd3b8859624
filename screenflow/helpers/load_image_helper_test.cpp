/*
 * Boots the project on the game's own content and checks that unusable keys end in the placeholder
 * sprite.
 */
#include "screenflow/helpers/load_image_helper.hpp"

#include <gtest/gtest.h>

#include "framework/pools/object_pool_manager.hpp"
#include "screenflow/testing/screen_flow_test.hpp"

namespace screenflow {
namespace {

using namespace screenflow::testkit;

// The game's content.
class LoadImageHelperTest : public ScreenFlowTest {
 protected:
  LoadImageHelperTest() {
    UseContent();
    configureProject = [](platform::di::ContainerBuilder& builder) {
      // LoadImageHelper takes the pool manager in its constructor, so the container needs both
      // registrations.
      builder.Register<framework::ObjectPoolManager>(platform::di::Lifetime::Singleton).AsSelf();
      builder.Register<LoadImageHelper>(platform::di::Lifetime::Singleton).AsSelf();
    };
    Boot();
  }
};

TEST_F(LoadImageHelperTest, AKeyThatDoesNotExistGivesThePlaceholder) {
  auto helper = Resolve<LoadImageHelper>();
  auto sprite = Finish(helper->LoadLocalSprite("Missing_Icon"));
  ASSERT_NE(sprite, nullptr);
  // The name matters here: a non-null sprite alone would not show which of the two loads supplied
  // it.
  EXPECT_EQ(sprite->name, "None_Texture");
  EXPECT_TRUE(sprite->texture.ends_with("None_Texture.png"));
  EXPECT_EQ(sprite->size, (platform::Vector2{64, 64}));
  // A key that is not a sprite falls back the same way.
  EXPECT_EQ(Finish(helper->LoadLocalSprite("UIPopupNotice_Intro"))->name, "None_Texture");
}

}  // namespace
}  // namespace screenflow
