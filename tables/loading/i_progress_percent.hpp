#pragma once

namespace tables {

// A step of the start-up load whose progress the loading screen follows.
class IProgressPercent {
 public:
  virtual ~IProgressPercent() = default;
  // From 0 to 1, where 1 means done.
  virtual float Percent() const = 0;
};

}  // namespace tables
