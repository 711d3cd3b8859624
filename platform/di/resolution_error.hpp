#pragma once

#include <stdexcept>

namespace platform::di {

// A service that cannot be resolved: not registered, part of a dependency cycle, or asked of a
// scope that has been disposed.
class ResolutionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform::di
