#pragma once

namespace platform::di {

// Entry points of a scope: the scope calls every object registered under one of these contracts
// (see Scope::Start, Tick, LateTick, FixedTick). Disposal goes through platform::IDisposable.

class IStartEntryPoint {
 public:
  virtual ~IStartEntryPoint() = default;
  virtual void Start() = 0;
};

class ITickEntryPoint {
 public:
  virtual ~ITickEntryPoint() = default;
  virtual void Tick() = 0;
};

class ILateTickEntryPoint {
 public:
  virtual ~ILateTickEntryPoint() = default;
  virtual void LateTick() = 0;
};

class IFixedTickEntryPoint {
 public:
  virtual ~IFixedTickEntryPoint() = default;
  virtual void FixedTick() = 0;
};

}  // namespace platform::di
