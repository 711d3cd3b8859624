#pragma once

namespace screenflow {

// Declared with the screen signals; nothing fires it. Always fired without a payload.
struct ScreenHideSignal {};

}  // namespace screenflow
