#pragma once

namespace framework {

// A service bound as this contract is initialised once by the lifecycle bridge (KovixAdapter)
// of its scope when the scope starts, before the first tick.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace framework
