#pragma once

namespace metagame {

// A runtime permission request was answered.
struct OnRequestPermissionCompleteSignal {
  bool IsGranted = false;
};

}  // namespace metagame
