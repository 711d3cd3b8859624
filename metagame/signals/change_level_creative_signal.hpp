#pragma once

namespace metagame {

// A level jump from the developer tools.
struct ChangeLevelCreativeSignal {
  int Level = 0;
};

}  // namespace metagame
