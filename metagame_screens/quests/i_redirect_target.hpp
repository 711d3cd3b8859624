#pragma once

namespace metagame_screens {

// Where the player may be sent to work on a quest; read into the quest record only.
class IRedirectTarget {
 public:
  // The object that acts on a target.
  class IHandler {
   public:
    virtual ~IHandler() = default;
  };

  virtual ~IRedirectTarget() = default;
};

}  // namespace metagame_screens
