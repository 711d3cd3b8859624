#pragma once

namespace framework {

// A service bound as this contract is ticked every fixed physics step by the lifecycle bridge of
// its scope.
class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

}  // namespace framework
