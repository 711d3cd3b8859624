/*
 * Loads three catalogue materials through the registered loader: one with a colour, one without
 * and one whose colour cannot be read.
 */
#include "platform/engine/material_loader.hpp"

#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/testing/catalogue_test_content.hpp"

namespace platform {
namespace {

class MaterialLoaderTest : public testing::CatalogueTest {
 protected:
  // Must run before a test loads anything, or "material" entries would have no loader.
  MaterialLoaderTest() { RegisterMaterialLoader(catalogue.Loaders()); }
};

TEST_F(MaterialLoaderTest, MaterialsTakeTheirNameFromTheKeyAndTheirColourFromTheEntry) {
  ConsoleCapture console;
  auto red = catalogue.LoadAsset("Red");
  auto plain = catalogue.LoadAsset("Plain");
  auto smudged = catalogue.LoadAsset("Smudged");
  // The loads are only requested above; their results are read after this frame.
  Frame();
  ASSERT_TRUE(red.Succeeded()) << red.Error();
  EXPECT_EQ(red.Result<Material>()->Name, "Red");
  EXPECT_EQ(red.Result<Material>()->MainColor, Color(1, 0, 0, 1));
  EXPECT_EQ(plain.Result<Material>()->MainColor, Color(1, 1, 1, 1));
  // A bad colour fails the load instead of falling back to white.
  ASSERT_TRUE(smudged.Failed());
  EXPECT_NE(smudged.Error().find("color"), std::string::npos) << smudged.Error();
}

}  // namespace
}  // namespace platform
