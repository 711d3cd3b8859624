/*
 * Makes a registry able to load sequences: each load reads the entry's file, parses the JSON and
 * builds the asset through the shared type table, which the registered function keeps alive.
 */
#include "platform/media/sequencer/sequence_loader.hpp"

#include <stdexcept>
#include <string>

#include "platform/core/json.hpp"

namespace platform::media {

void RegisterSequenceLoader(storage::AssetLoaderRegistry& loaders,
                            std::shared_ptr<const SequenceTypes> types) {
  if (!types) throw std::invalid_argument("RegisterSequenceLoader: no sequence types");
  loaders.Register<SequenceAsset>(
      "sequence", [types = std::move(types)](const storage::CatalogueEntry& entry) {
        const std::string text = storage::ReadEntryFile(entry);
        try {
          return types->Read(ParseJson(text));
        } catch (const std::exception& e) {
          // The member path says nothing of which file it lies in, so the file's name goes in
          // front.
          throw std::runtime_error(storage::EntryFileName(entry) + ": " + e.what());
        }
      });
}

}  // namespace platform::media
