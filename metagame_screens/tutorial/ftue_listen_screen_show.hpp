#pragma once

#include <memory>

#include "metagame_screens/tutorial/ftue_base_listen.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/signals/screen_show_signal.hpp"

namespace metagame_screens {

// Triggers, in table order, every enabled step whose ScreenLocation names the class of the
// presenter just shown; only the first that may run becomes active.
class FTUEListenScreenShow final : public FTUEBaseListen {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, metagame::TavexFTUEBlueprint>;
  using Interfaces = platform::di::Types<framework::IInitializable>;
  using FTUEBaseListen::FTUEBaseListen;
  ~FTUEListenScreenShow() override;

 protected:
  void InitInternal() override;

 private:
  void OnScreenShow(const screenflow::ScreenShowSignal& signal);
  bool subscribed_ = false;
};

}  // namespace metagame_screens
