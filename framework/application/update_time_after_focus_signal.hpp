#pragma once

namespace framework {

// The application is back: MinimizeTime is the seconds since the last pause (device wall clock).
struct UpdateTimeAfterFocusSignal {
  double MinimizeTime = 0;
};

}  // namespace framework
