#pragma once

#include <stdexcept>

namespace platform::desktop {

// There is no display to open a window on.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform::desktop
