#pragma once

#include "platform/engine/component_registry.hpp"
#include "platform/media/sequencer/sequence_types.hpp"

namespace game_screens {

// Lets prefab, scene and sequence files name the game screens' components (the overlay canvas,
// its anchors, speech bubbles and their receivers, the transition views and receiver, delayed
// elements, the game's three scopes, the main scene's context switcher, level objects and their
// directors, the mini-games' views and pieces), their tracks and markers, and the cover fades of
// the transition sequences.
void RegisterGameScreensComponents(platform::ComponentRegistry& registry,
                                   platform::media::SequenceTypes& sequences);

}  // namespace game_screens
