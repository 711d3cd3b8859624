#pragma once

#include "framework/di/scene_scope.hpp"

namespace metagame_screens {

// The tracking-consent scene's scope: a child of the project scope with nothing of its own.
class AttSceneScope final : public framework::SceneScope {};

}  // namespace metagame_screens
