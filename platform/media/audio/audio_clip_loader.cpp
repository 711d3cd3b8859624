#include "platform/media/audio/audio_clip_loader.hpp"

#include <stdexcept>

#include "platform/media/audio/audio_clip.hpp"
#include "platform/storage/catalogue_assets.hpp"

namespace platform::media {

void RegisterAudioClipLoader(storage::AssetLoaderRegistry& loaders) {
  // The descriptor loader already merges a ".json" descriptor's fields with the entry's.
  const storage::AssetLoaderRegistry::Loader* described = loaders.Find("audio");
  auto describe = described ? described->Load : nullptr;
  loaders.Register<AudioClip>("audio", [describe](const storage::CatalogueEntry& entry) {
    nlohmann::json fields = entry.Fields;
    if (describe) {
      if (auto descriptor = describe(entry).As<storage::AssetDescriptor>()) {
        fields = descriptor->Fields;
      }
    }
    auto length = fields.find("length");
    if (length == fields.end() || !length->is_number() || length->get<double>() < 0) {
      throw std::runtime_error("an audio clip needs a \"length\" of 0 seconds or more");
    }
    std::optional<std::filesystem::path> file;
    if (entry.File && entry.File->extension() != ".json") file = entry.File;
    return std::make_shared<AudioClip>(entry.Key, length->get<double>(), std::move(file));
  });
}

}  // namespace platform::media
