#pragma once

namespace framework {

// The application goes to the background (true) or comes back (false).
struct ApplicationPauseSignal {
  bool PauseStatus = false;
};

}  // namespace framework
