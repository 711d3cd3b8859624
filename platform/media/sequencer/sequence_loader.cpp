#include "platform/media/sequencer/sequence_loader.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/storage/files.hpp"

namespace platform::media {

void RegisterSequenceLoader(storage::AssetLoaderRegistry& loaders,
                            std::shared_ptr<const SequenceTypes> types) {
  if (!types) throw std::invalid_argument("RegisterSequenceLoader: no sequence types");
  loaders.Register<SequenceAsset>(
      "sequence", [types = std::move(types)](const storage::CatalogueEntry& entry) {
        if (!entry.File) throw std::runtime_error("it names no file");
        auto text = storage::ReadFile(*entry.File);
        if (!text) throw std::runtime_error(fmt::format("cannot read {}", entry.File->string()));
        return types->Read(ParseJson(*text));
      });
}

}  // namespace platform::media
