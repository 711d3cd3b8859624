/*
 * Connects an asset catalogue and an engine in both directions. A scene loaded through the
 * catalogue is parsed into a SceneFile, which the activator later builds into a scene named by its
 * key; a load by name through the scene manager reads and builds in one step. The callbacks keep
 * references to both, so both must outlive them.
 */
#include "platform/engine/catalogue_scenes.hpp"

#include <memory>
#include <stdexcept>

#include "platform/engine/engine.hpp"
#include "platform/engine/object_tree_reader.hpp"
#include "platform/engine/scene_file.hpp"

namespace platform {
namespace {

std::shared_ptr<SceneFile> ReadSceneFile(Engine& engine, const storage::CatalogueEntry& entry) {
  auto file = std::make_shared<SceneFile>();
  file->File = storage::EntryFileName(entry);
  file->Content = ObjectTreeReader(engine, file->File).Parse(storage::ReadEntryFile(entry));
  return file;
}

void BuildScene(Engine& engine, const SceneFile& file, Scene& scene) {
  ObjectTreeReader(engine, file.File).ReadScene(file.Content, scene);
}

LoadSceneMode EngineMode(storage::LoadSceneMode mode) {
  return mode == storage::LoadSceneMode::Additive ? LoadSceneMode::Additive : LoadSceneMode::Single;
}

}  // namespace

void ConnectCatalogueScenes(storage::AssetCatalogue& catalogue, Engine& engine) {
  catalogue.Loaders().Register<SceneFile>("scene", [&engine](const storage::CatalogueEntry& entry) {
    return ReadSceneFile(engine, entry);
  });
  catalogue.SetSceneActivator([&engine](const storage::SceneInstance& instance) {
    auto file = instance.Asset().As<SceneFile>();
    if (!file) throw std::logic_error("The scene '" + instance.Key() + "' holds no scene file");
    // The builder borrows `file` and other locals by reference, so LoadScene has to run it before
    // returning.
    engine.Scenes().LoadScene(instance.Key(), EngineMode(instance.Mode()),
                              [&](Scene& scene) { BuildScene(engine, *file, scene); });
  });
  engine.Scenes().SetSceneSource([&catalogue, &engine](const std::string& name, Scene& scene) {
    const storage::CatalogueEntry* entry = catalogue.Index().Find(name);
    if (!entry || entry->Type != "scene") {
      throw std::invalid_argument("No scene '" + name + "' in the asset catalogue");
    }
    // Reads the file anew on each load by name; the temporary SceneFile lives until BuildScene
    // returns.
    BuildScene(engine, *ReadSceneFile(engine, *entry), scene);
  });
}

}  // namespace platform
