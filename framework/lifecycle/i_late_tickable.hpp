#pragma once

namespace framework {

// A service bound as this contract is ticked every frame after the update step by the lifecycle
// bridge of its scope.
class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

}  // namespace framework
