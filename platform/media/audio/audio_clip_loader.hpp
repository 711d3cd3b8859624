#pragma once

#include "platform/storage/asset_loader_registry.hpp"

namespace platform::media {

// Makes the catalogue load its "audio" assets as AudioClip: named by the key, with the entry's
// "length" in seconds (from the entry, or from a ".json" descriptor file beside the sound) and
// the entry's sound file. An entry without a usable length fails to load.
void RegisterAudioClipLoader(storage::AssetLoaderRegistry& loaders);

}  // namespace platform::media
