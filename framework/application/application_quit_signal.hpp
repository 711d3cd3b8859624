#pragma once

namespace framework {

// The application quits.
struct ApplicationQuitSignal {};

}  // namespace framework
