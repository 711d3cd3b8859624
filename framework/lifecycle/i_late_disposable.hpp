#pragma once

namespace framework {

// Called by the scope's lifecycle bridge when the scope ends.
class ILateDisposable {
 public:
  virtual ~ILateDisposable() = default;
  virtual void LateDispose() = 0;
};

}  // namespace framework
