#pragma once

#include "platform/core/math.hpp"

namespace platform::desktop {

// Something drawn over the game that takes the pointer while it is up (a full-screen ad).
class IPointerClaim {
 public:
  virtual ~IPointerClaim() = default;
  // Whether presses go here instead of to the game now.
  virtual bool ClaimsPointer() const = 0;
  // A press and its release, at screen pixels from the lower left corner.
  virtual void Press(Vector2 position) = 0;
  virtual void Release(Vector2 position) = 0;
};

}  // namespace platform::desktop
