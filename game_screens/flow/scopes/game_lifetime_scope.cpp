/*
 * Fills the project scope's container, starting with the two libraries and ending with the
 * platform's services. Two type lists steer the libraries: GameTables goes to RegisterOrvalis and
 * GameDiscovered to RegisterTavex. A new table or record therefore joins through the lists those
 * are built from, with no change to Configure.
 */
#include "game_screens/flow/scopes/game_lifetime_scope.hpp"

#include "framework/di/kovix_extensions.hpp"
#include "framework/di/reflection_extensions.hpp"
#include "game/blueprints/game_blueprints.hpp"
#include "game/data/game_records.hpp"
#include "game/input/player_input_system.hpp"
#include "game/signals/game_signals_kovix.hpp"
#include "game_screens/overlay/overlay_ui_installer.hpp"
#include "game_screens/transition/transition_manager.hpp"
#include "metagame/blueprints/tavex_blueprints.hpp"
#include "metagame/installer/tavex_kovix.hpp"
#include "metagame_screens/metagame_screens_discovered.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/ui/events/event_system.hpp"
#include "screenflow/installer/orvalis_kovix.hpp"

namespace game_screens::flow {
namespace {

using framework::ReflectionExtensions;
using platform::di::Lifetime;

// Every table the loader reads at start-up, in reading order. Tables of later features join here.
using GameTables = ReflectionExtensions::Concat<metagame::TavexBlueprints, game::GameBlueprints,
                                                metagame_screens::MetagameScreensBlueprints>;

// The game's classes that the meta-game library discovers (records and their controllers, view
// helpers, reward executors, ...), after its own. Later features add theirs here.
using GameDiscovered =
    ReflectionExtensions::Concat<game::GameRecords, metagame_screens::MetagameScreensDiscovered>;

}  // namespace

void GameLifetimeScope::Configure(platform::di::ContainerBuilder& builder) {
  // The libraries, the event system and the overlay are all given this object's transform.
  platform::Transform& root = GetTransform();
  screenflow::OrvalisKovix::RegisterOrvalis<GameTables>(builder, root);
  // The toast template is optional: without a prefab a null reference is passed on.
  metagame::TavexKovix::RegisterTavex<GameDiscovered>(
      builder, root,
      toastControllerPrefab ? platform::Ref<platform::GameObject>(toastControllerPrefab->Root())
                            : nullptr);
  framework::KovixExtensions::RegisterComponentInNewPrefabResource<platform::ui::EventSystem>(
      builder, "EventSystem", Lifetime::Singleton, &root);
  framework::KovixExtensions::AutoResolve<platform::ui::EventSystem>(builder);
  // Registered, like the transition manager below, as one instance that can be resolved by its own
  // type as well as by its interfaces.
  framework::KovixExtensions::AsInterfacesAndSelf(
      builder.Register<game::PlayerInputSystem>(Lifetime::Singleton));
  builder.Register<transition::TransitionManager>(Lifetime::Singleton)
      .AsImplementedInterfaces()
      .AsSelf();
  overlay::OverlayUIInstaller::OverlayInstall(builder, root);
  game::GameSignalsKovix::DeclareGameSignals(builder);
  // Calling an empty std::function throws, so a scope whose owner set no callback skips this step.
  if (registerPlatform) registerPlatform(builder);
}

}  // namespace game_screens::flow
