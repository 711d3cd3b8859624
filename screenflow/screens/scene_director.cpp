#include "screenflow/screens/scene_director.hpp"

namespace screenflow {

SceneDirector::SceneDirector(std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<framework::IGameAssets> gameAssets)
    : signalBus_(std::move(signalBus)), gameAssets_(std::move(gameAssets)) {}

}  // namespace screenflow
