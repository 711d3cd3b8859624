/*
 * Puts the scene's track and the run's manager into a container, failing at once when the track is
 * missing.
 */
#include "game_screens/flow/running/running_bramblet_installer.hpp"

#include <memory>
#include <stdexcept>

#include "framework/di/kovix_extensions.hpp"
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/running/running_view.hpp"

namespace game_screens::flow {

// The track's pointer is built from an empty shared_ptr, so it never deletes the view, which must
// outlive its users in the scope.
void RunningBrambletInstaller::RunningBrambletaInstaller(platform::di::ContainerBuilder& builder,
                                                         RunningView* runningView) {
  if (runningView == nullptr) {
    throw std::invalid_argument("The main scene's scope has no runningView");
  }
  // The scene owns the track; the scope only refers to it.
  builder.RegisterInstance(
      std::shared_ptr<RunningView>(std::shared_ptr<RunningView>(), runningView));
  // A single instance lets readers of the speed see what the touch handlers set.
  framework::KovixExtensions::AsInterfacesAndSelf(
      builder.Register<RunningBrambletMapManager>(platform::di::Lifetime::Singleton));
}

}  // namespace game_screens::flow
