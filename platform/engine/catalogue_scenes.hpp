#pragma once

#include "platform/storage/asset_catalogue.hpp"

namespace platform {

class Engine;

// Makes the catalogue's scenes the engine's scenes, one road for both ways in:
// - the catalogue loads "scene" assets as SceneFile (a file that cannot be read or parsed fails
//   the load, naming the file);
// - activating a scene handle (at load with activateOnLoad, else when its SceneInstance is
//   activated) builds the file's objects into a scene named by the key and activates it through
//   the engine's SceneManager (single or additive) before the activation completes; a file that
//   does not build fails the activation and leaves the current scenes as they were;
// - SceneManager::LoadSceneAsync(name) loads the catalogue's scene of that key.
// The app keeps the catalogue and the engine for the whole run.
void ConnectCatalogueScenes(storage::AssetCatalogue& catalogue, Engine& engine);

}  // namespace platform
