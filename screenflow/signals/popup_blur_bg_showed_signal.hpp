#pragma once

namespace screenflow {

// Declared with the screen signals; nothing fires it, the screen manager listens to it. Always
// fired without a payload.
struct PopupBlurBgShowedSignal {};

}  // namespace screenflow
