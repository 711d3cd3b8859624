/*
 * Finds the container of the running game's scene, keeping the scene scope it found in the current
 * runtime's state so that later calls skip the search.
 */
#include "framework/di/di_extensions.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace framework {
namespace {

struct CurrentScene {
  platform::Ref<SceneScope> context;
};

}  // namespace

platform::Ref<SceneScope>& DIExtensions::CurrentSceneContext() {
  return platform::Runtime::Current().State<CurrentScene>().context;
}

std::shared_ptr<IDependencyContainer> DIExtensions::GetCurrentContainer() {
  platform::Runtime& runtime = platform::Runtime::Current();
  platform::Ref<SceneScope>& context = runtime.State<CurrentScene>().context;
  // Searches when the slot is empty or its scope has been destroyed.
  if (!context) context = runtime.Get<platform::Engine>().FindObjectOfType<SceneScope>();
  // A scope without a container stays in the slot, so the next call tests it again without a new
  // search.
  if (!context || !context->Container()) throw std::logic_error("No scene scope is loaded");
  return context->Container()->Resolve<IDependencyContainer>();
}

}  // namespace framework
