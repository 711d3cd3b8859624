/*
 * Builds the headless game that screen tests run in: a catalogue of view templates, a project
 * scope, and scenes generated as JSON. Booting sets the project configuration and the scene source
 * first, then creates the project scope and loads the first scene through them. The scopes take
 * their setup from static functions, which outlive a single test and are therefore reset around
 * each one. Time advances only when a test steps the loop.
 */
#include "screenflow/testing/screen_flow_test.hpp"

namespace screenflow::testkit {

ScreenFlowTest::ScreenFlowTest() {
  ScriptedView::Reset();
  TestSceneScope::configure = nullptr;
  engine.Components().Register<TestSceneScope>();
  engine.Components().Register<RootUICanvas>();
}

// The project configuration captures this fixture, so it must not remain set after the fixture is
// gone.
ScreenFlowTest::~ScreenFlowTest() {
  ScriptedView::Reset();
  TestProjectScope::configure = nullptr;
  TestSceneScope::configure = nullptr;
}

void ScreenFlowTest::AddViewOf(const std::string& key, const std::string& viewClass) {
  AddView(key, platform::Json{{"name", key},
                              {"rect", platform::Json::object()},
                              {"components", {{{"class", viewClass}}}}});
}

// Serves the real content directory with the prefab, sprite and sequence loaders; TestCatalogue()
// serves the in-memory templates instead.
std::shared_ptr<platform::storage::AssetCatalogue> ScreenFlowTest::ContentCatalogue() {
  auto loaders = platform::storage::AssetLoaderRegistry::WithDefaults();
  platform::RegisterPrefabLoader(loaders, engine);
  platform::ui::RegisterSpriteLoader(loaders);
  platform::media::RegisterSequenceLoader(loaders,
                                          std::make_shared<platform::media::SequenceTypes>());
  return std::make_shared<platform::storage::AssetCatalogue>(
      platform::storage::CatalogueIndex::Load(contentDir), std::move(loaders), loop);
}

std::shared_ptr<platform::storage::AssetCatalogue> ScreenFlowTest::TestCatalogue() {
  platform::Json index = platform::Json::object();
  // The index is a snapshot of the keys at boot: a template added under a new key afterwards is
  // not listed.
  for (const auto& [key, tree] : prefabs) index[key] = {{"type", "prefab"}};
  auto loaders = platform::storage::AssetLoaderRegistry::WithDefaults();
  loaders.Register<platform::Prefab>(
      "prefab", [this](const platform::storage::CatalogueEntry& entry) {
        auto it = prefabs.find(entry.Key);
        // Checked at load time, not when the index is built, so a test can clear failingKeys later
        // and the next load of that key succeeds.
        if (it == prefabs.end() || failingKeys.contains(entry.Key)) {
          throw std::runtime_error("cannot read the file");
        }
        return platform::Prefab::FromJson(engine, it->second, entry.Key);
      });
  return std::make_shared<platform::storage::AssetCatalogue>(
      platform::storage::CatalogueIndex::Parse(index, "/content"), std::move(loaders), loop);
}

void ScreenFlowTest::BootProject(const std::string& scene) {
  // Has to be set before the scope builds its container, because TestProjectScope::Configure calls
  // it without checking for an empty function.
  TestProjectScope::configure = [this](platform::di::ContainerBuilder& builder) {
    RegisterScreenFlowProject(builder, catalogue);
    if (configureProject) configureProject(builder);
  };
  // Scene files are generated at each load, so changes to sceneObjects count for the next scene
  // loaded.
  engine.Scenes().SetSceneSource([this](const std::string& name, platform::Scene& target) {
    platform::ObjectTreeReader(engine, name).ReadScene(SceneFile(name), target);
  });
  auto& object = engine.CreateGameObject("ProjectScope");
  // Keeps the scope object across scene changes; the project pointer and the services resolved
  // through it depend on that.
  engine.Scenes().DontDestroyOnLoad(object);
  project = &object.AddComponent<TestProjectScope>();
  LoadScene(scene);
}

platform::Json ScreenFlowTest::SceneFile(const std::string& name) {
  platform::Json show = {{"name", "Show"}, {"rect", platform::Json::object()}};
  // A scene without an entry gets an empty show root. For "Loading" with a HomeView entry, the
  // object ends up at "UI/Show/HomeView".
  if (auto placed = sceneObjects.find(name); placed != sceneObjects.end()) {
    show["children"] = placed->second;
  }
  // The canvas finds its three roots by path, so the object names below must match "UI/Show",
  // "UI/Hidden" and "UI/Overlay".
  platform::Json canvas = {{"name", "UI"},
                           {"rect", platform::Json::object()},
                           {"components",
                            {{{"class", "RootUICanvas"},
                              {"fields",
                               {{"rootUIShowTransform", "UI/Show"},
                                {"rootUIClosedTransform", "UI/Hidden"},
                                {"rootUIOverlayTransform", "UI/Overlay"}}}}}},
                           {"children",
                            {show,
                             {{"name", "Hidden"}, {"rect", platform::Json::object()}},
                             {{"name", "Overlay"}, {"rect", platform::Json::object()}}}}};
  platform::Json scope = {{"name", "SceneScope"}, {"components", {{{"class", "TestSceneScope"}}}}};
  return {{"objects", {scope, canvas}}};
}

// The load is only requested by the first call; the single frame stepped after it lets the scene
// come up before returning.
void ScreenFlowTest::LoadScene(const std::string& name) {
  engine.Scenes().LoadSceneAsync(name);
  Step();
}

void ScreenFlowTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) loop.Step(platform::TestLoop::kFrame);
}

void ScreenFlowTest::RecordSignals() {
  Record<ScreenShowSignal>("show ");
  Record<ScreenCloseSignal>("close ");
  Record<PopupShowedSignal>("popup shown ");
  Record<PopupHiddenSignal>("popup hidden ");
  Record<ScreenSelfDestroyedSignal>("destroyed ");
}

// Gives "none" for a null presenter and "?" for one without class data, so the logs can record
// both without dereferencing null.
std::string ScreenFlowTest::NameOf(const IScreenPresenter* presenter) {
  if (presenter == nullptr) return "none";
  return presenter->Class() == nullptr ? "?" : std::string(presenter->Class()->name);
}

}  // namespace screenflow::testkit
