#pragma once

#include <memory>

#include "framework/di/i_dependency_container.hpp"

namespace metagame_screens {

// A quest condition: the authored parameters of one table cell, shared and never changed. Its
// progress is the player's persisted state for it in one quest; its handler the live object that
// watches the game, updates the progress and reports a current and a maximum value.
class ICondition {
 public:
  class IProgress {
   public:
    class IHandler {
     public:
      virtual ~IHandler() = default;
      virtual void SetCondition(std::shared_ptr<const ICondition> condition) = 0;
      virtual void SetProgress(std::shared_ptr<IProgress> progress) = 0;
      virtual float CurrentProgress() const = 0;
      virtual float MaxProgress() const = 0;
      virtual void Initialize() = 0;
      virtual void Dispose() = 0;
    };

    virtual ~IProgress() = default;
    // Builds this kind's handler through the container (constructor injection); stands for the
    // handler class of the progress.
    virtual std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const = 0;
  };

  virtual ~ICondition() = default;
  // A new progress with its members at their defaults.
  virtual std::shared_ptr<IProgress> SetupProgress() const = 0;
};

}  // namespace metagame_screens
