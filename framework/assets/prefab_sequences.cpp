/*
 * Finds the directors under an object and gets the sequences their keys name, in two ways. Load
 * awaits them one after another into a map, from which Assign later serves single components
 * without loading; AssignNow skips the map and forces each load on the spot.
 */
#include "framework/assets/prefab_sequences.hpp"

#include "platform/media/sequencer/director.hpp"

namespace framework {

platform::Task<PrefabSequences> PrefabSequences::Load(IGameAssets& gameAssets,
                                                      const platform::GameObject& root) {
  PrefabSequences loaded;
  // The directors are visited across awaits, so the root and its children must stay alive until
  // the task ends.
  for (const platform::media::Director* director :
       root.GetComponentsInChildren<platform::media::Director>(/*includeInactive=*/true)) {
    const std::string& key = director->SequenceKey();
    if (key.empty() || loaded.sequences_.contains(key)) continue;
    platform::storage::AssetHandle loading =
        gameAssets.LoadAssetAsync<platform::media::SequenceAsset>(key, true, "");
    const platform::storage::AssetHandle handle = co_await loading;
    // A failure is stored as null, so a key shared by several directors is not requested again.
    loaded.sequences_.emplace(
        key, handle.Succeeded() ? handle.Result<platform::media::SequenceAsset>() : nullptr);
  }
  co_return loaded;
}

void PrefabSequences::AssignNow(IGameAssets& gameAssets, const platform::GameObject& root) {
  for (platform::media::Director* director :
       root.GetComponentsInChildren<platform::media::Director>(/*includeInactive=*/true)) {
    // A director that already has a sequence keeps it.
    if (director->SequenceKey().empty() || director->HasSequence()) continue;
    director->SetSequence(
        gameAssets.ForceLoadAsset<platform::media::SequenceAsset>(director->SequenceKey()));
  }
}

void PrefabSequences::Assign(platform::Component& component) const {
  auto* director = dynamic_cast<platform::media::Director*>(&component);
  if (director == nullptr || director->SequenceKey().empty()) return;
  if (const auto it = sequences_.find(director->SequenceKey()); it != sequences_.end()) {
    director->SetSequence(it->second);
  }
}

}  // namespace framework
