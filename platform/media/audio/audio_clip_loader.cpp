/*
 * Turns an "audio" catalogue entry into a shared AudioClip, reading the merged descriptor fields
 * and throwing when they give no usable length.
 */
#include "platform/media/audio/audio_clip_loader.hpp"

#include <stdexcept>

#include "platform/media/audio/audio_clip.hpp"
#include "platform/storage/catalogue_assets.hpp"

namespace platform::media {

void RegisterAudioClipLoader(storage::AssetLoaderRegistry& loaders) {
  loaders.Register<AudioClip>("audio", [](const storage::CatalogueEntry& entry) {
    // The descriptor merges a ".json" descriptor's fields with the entry's.
    const nlohmann::json fields = storage::DescribeAsset(entry).Fields;
    auto length = fields.find("length");
    // The missing-field test comes first so the end iterator is not dereferenced; 0 passes, while
    // -1 or a string throws.
    if (length == fields.end() || !length->is_number() || length->get<double>() < 0) {
      throw std::runtime_error("an audio clip needs a \"length\" of 0 seconds or more");
    }
    std::optional<std::filesystem::path> file;
    // A ".json" file is the descriptor rather than sound, so the clip then has no file.
    if (entry.File && entry.File->extension() != ".json") file = entry.File;
    return std::make_shared<AudioClip>(entry.Key, length->get<double>(), std::move(file));
  });
}

}  // namespace platform::media
