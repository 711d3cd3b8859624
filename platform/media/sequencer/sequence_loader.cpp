#include "platform/media/sequencer/sequence_loader.hpp"

#include <stdexcept>

namespace platform::media {

void RegisterSequenceLoader(storage::AssetLoaderRegistry& loaders,
                            std::shared_ptr<const SequenceTypes> types) {
  if (!types) throw std::invalid_argument("RegisterSequenceLoader: no sequence types");
  loaders.Register<SequenceAsset>("sequence",
                                  [types = std::move(types)](const storage::CatalogueEntry& entry) {
                                    return types->Read(ParseJson(storage::ReadEntryFile(entry)));
                                  });
}

}  // namespace platform::media
