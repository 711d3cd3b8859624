/*
 * An empty polymorphic base whose virtual destructor permits deletion through it.
 */
#pragma once

namespace metagame {

class IStateMachine {
 public:
  virtual ~IStateMachine() = default;
};

}  // namespace metagame
