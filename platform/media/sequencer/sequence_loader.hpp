#pragma once

#include <memory>

#include "platform/media/sequencer/sequence_types.hpp"
#include "platform/storage/asset_loader_registry.hpp"

namespace platform::media {

// Makes the catalogue load its "sequence" assets (JSON sequence files, see SequenceTypes) as
// SequenceAsset, reading them with `types`.
void RegisterSequenceLoader(storage::AssetLoaderRegistry& loaders,
                            std::shared_ptr<const SequenceTypes> types);

}  // namespace platform::media
