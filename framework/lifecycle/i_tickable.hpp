#pragma once

namespace framework {

// A service bound as this contract is ticked every frame by the lifecycle bridge of its scope.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

}  // namespace framework
