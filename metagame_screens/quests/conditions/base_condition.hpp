#pragma once

#include <memory>
#include <stdexcept>

#include "metagame_screens/quests/conditions/i_condition.hpp"

namespace metagame_screens {

class BaseCondition : public ICondition {
 public:
  class BaseProgress : public ICondition::IProgress {
   public:
    // The handler of one condition kind, typed over its condition and progress classes.
    template <class TCondition, class TProgress>
    class BaseHandler : public ICondition::IProgress::IHandler {
     public:
      void SetCondition(std::shared_ptr<const ICondition> condition) final {
        condition_ = std::dynamic_pointer_cast<const TCondition>(std::move(condition));
        if (!condition_) throw std::invalid_argument("condition");
      }
      void SetProgress(std::shared_ptr<ICondition::IProgress> progress) final {
        progress_ = std::dynamic_pointer_cast<TProgress>(std::move(progress));
        if (!progress_) throw std::invalid_argument("progress");
      }
      void Initialize() override {}
      void Dispose() override {}

     protected:
      const TCondition& Condition() const { return *condition_; }
      TProgress& Progress() const { return *progress_; }

     private:
      std::shared_ptr<const TCondition> condition_;
      std::shared_ptr<TProgress> progress_;
    };
  };
};

// A condition whose progress is its nested Progress class, made fresh by SetupProgress.
template <class TCondition>
class ConditionOf : public BaseCondition {
 public:
  std::shared_ptr<IProgress> SetupProgress() const final {
    return std::make_shared<typename TCondition::Progress>();
  }
};

// The handler's current value has reached its maximum.
inline bool IsSatisfied(const ICondition::IProgress::IHandler& handler) {
  return handler.CurrentProgress() >= handler.MaxProgress();
}

}  // namespace metagame_screens
