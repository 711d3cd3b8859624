#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/media/sequencer/sequence_asset.hpp"

namespace framework {

// The sequences the directors of a template name, loaded through the asset service, so that
// copies of the template play them: the copy's instantiation hook hands each director its own.
class PrefabSequences {
 public:
  // Every sequence key under `root` (inactive objects included), each loaded once. A sequence
  // that cannot be loaded leaves its directors without one (the asset service reports it).
  static platform::Task<PrefabSequences> Load(IGameAssets& gameAssets,
                                              const platform::GameObject& root);

  // For objects already in a scene: every director under `root` (inactive objects included)
  // gets the sequence its key names at once; one that cannot be loaded leaves it without.
  static void AssignNow(IGameAssets& gameAssets, const platform::GameObject& root);

  // Gives a director of a new copy the sequence its key names; other components are left alone.
  void Assign(platform::Component& component) const;

 private:
  std::map<std::string, std::shared_ptr<platform::media::SequenceAsset>, std::less<>> sequences_;
};

}  // namespace framework
