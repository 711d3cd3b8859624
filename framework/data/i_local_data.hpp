#pragma once

namespace framework {

// A player record: a plain field bag (with its REFLECT list) whose constructor sets the
// defaults; one instance per class per player, kept by IHandleUserDataServices.
class ILocalData {
 public:
  virtual ~ILocalData() = default;
  // Called once on a fresh record when nothing is stored for it, to fill a new player's
  // defaults.
  virtual void Init() = 0;
};

}  // namespace framework
