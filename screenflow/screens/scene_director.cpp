/*
 * Keeps the scene name in per-runtime state instead of a static variable, so two runtimes never
 * share it, and stores the two dependencies handed to the director.
 */
#include "screenflow/screens/scene_director.hpp"

#include "platform/core/runtime.hpp"

namespace screenflow {
namespace {

struct CurrentScene {
  std::string name;
};

}  // namespace

std::string& SceneDirector::CurrentSceneName() {
  return platform::Runtime::Current().State<CurrentScene>().name;
}

SceneDirector::SceneDirector(std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<framework::IGameAssets> gameAssets)
    : signalBus_(std::move(signalBus)), gameAssets_(std::move(gameAssets)) {}

}  // namespace screenflow
