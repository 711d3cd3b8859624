/*
 * Adds two component classes to the given registry and hands the sequence types to the custom
 * tracks' own registration; it keeps no state of its own.
 */
#include "framework/framework_components.hpp"

#include "framework/pools/startup_pool.hpp"
#include "framework/tracks/custom_tracks.hpp"
#include "framework/tracks/mardwen_helper.hpp"
#include "platform/engine/component_fields_json.hpp"

namespace framework {

void RegisterFrameworkComponents(platform::ComponentRegistry& registry,
                                 platform::media::SequenceTypes& sequences) {
  registry.Register<MardwenHelper>();
  registry.Register<StartupPool>();
  RegisterCustomTracks(sequences);
}

}  // namespace framework
