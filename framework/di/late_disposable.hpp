#pragma once

namespace framework {

// A service bound as this contract is told by the lifecycle bridge of its scope when the scope is
// disposed.
class ILateDisposable {
 public:
  virtual ~ILateDisposable() = default;
  virtual void LateDispose() = 0;
};

}  // namespace framework
