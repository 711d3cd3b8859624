#pragma once

#include "framework/lifecycle/i_initializable.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// For recording footage: three presses of the primary pointer, each less than 0.4 unscaled
// seconds after the one before, switch the whole screen UI off or on again.
class NewCreativeService final : public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  static constexpr bool EnableTripleTap = true;

  void Initialize() override;

 private:
  void OnMouseDown();
  void OnTripleClick();

  double lastTimeCheck = -1e9;
  int tapCheckCount = 0;
  platform::Disposable subscription_;
};

}  // namespace metagame_screens
