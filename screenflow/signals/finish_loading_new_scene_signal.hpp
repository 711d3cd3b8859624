#pragma once

namespace screenflow {

// Fired once the next scene is loaded and active (for listeners). Always fired without a payload.
struct FinishLoadingNewSceneSignal {};

}  // namespace screenflow
