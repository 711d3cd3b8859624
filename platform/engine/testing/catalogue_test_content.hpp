#pragma once

// Test support: an engine with the keyed catalogue of testdata/content, its prefabs and scenes
// made of Tag components.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/catalogue_scenes.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab_loader.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace platform::testing {

// Writes its label's lifecycle to `events` (while a test has set it).
struct Tag : Component {
  void Awake() override { Write(".Awake"); }
  void OnDestroy() override { Write(".OnDestroy"); }
  void Write(const char* what) const {
    if (events) events->push_back(label + what);
  }
  std::string label;
  Ref<GameObject> target;
  static inline std::vector<std::string>* events = nullptr;
};
REFLECT(Tag, label, target);

class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() {
    Tag::events = &events;
    engine.Components().Register<Tag>();
    RegisterPrefabLoader(catalogue.Loaders(), engine);
    ConnectCatalogueScenes(catalogue, engine);
  }
  ~CatalogueTest() override { Tag::events = nullptr; }

  static std::filesystem::path Content() {
    return std::filesystem::path(BRAMBLET_TESTDATA_DIR) / "testdata/content";
  }
  void Frame() { loop.Step(TestLoop::kFrame); }

  std::vector<std::string> events;
  TestLoop loop;
  Engine engine{loop};
  storage::AssetCatalogue catalogue{storage::CatalogueIndex::Load(Content()),
                                    storage::AssetLoaderRegistry::WithDefaults(), loop};
};

}  // namespace platform::testing
