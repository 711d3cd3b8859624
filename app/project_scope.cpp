/*
 * Fills the project's container in a fixed order: screen flow with the meta-game's blueprints,
 * then the meta-game with an optional toast object, then the caller's platform services.
 */
#include "app/project_scope.hpp"

#include "metagame/blueprints/tavex_blueprints.hpp"
#include "metagame/installer/tavex_kovix.hpp"
#include "screenflow/installer/orvalis_kovix.hpp"

namespace app {

void ProjectScope::Configure(platform::di::ContainerBuilder& builder) {
  screenflow::OrvalisKovix::RegisterOrvalis<metagame::TavexBlueprints>(builder, GetTransform());
  metagame::TavexKovix::RegisterTavex(
      builder, GetTransform(),
      toastTemplate ? platform::Ref<platform::GameObject>(toastTemplate->Root()) : nullptr);
  // Calling an empty std::function would throw std::bad_function_call.
  if (registerPlatform) registerPlatform(builder);
}

}  // namespace app
