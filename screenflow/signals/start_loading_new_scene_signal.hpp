#pragma once

namespace screenflow {

// Fired just before the next scene loads: the screen manager forgets every presenter. Always fired
// without a payload.
struct StartLoadingNewSceneSignal {};

}  // namespace screenflow
