#pragma once

#include <memory>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ui/i_tavex_screen_show.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/signals/screen_show_signal.hpp"

namespace metagame {

// Dispatches every shown screen to the handlers registered for its presenter class, in
// registration order. It lives for the whole run.
class TavexScreenShowServices final : public framework::IInitializable {
 public:
  using Dependencies =
      platform::di::Deps<platform::di::All<ITavexScreenShow>, framework::SignalBus>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  TavexScreenShowServices(std::vector<std::shared_ptr<ITavexScreenShow>> screenShows,
                          std::shared_ptr<framework::SignalBus> signalBus)
      : screenShows_(std::move(screenShows)), signalBus_(std::move(signalBus)) {}

  void Initialize() override {
    signalBus_->Subscribe<screenflow::ScreenShowSignal>(this, &TavexScreenShowServices::OnShow);
  }

 private:
  void OnShow(const screenflow::ScreenShowSignal& signal);

  const std::vector<std::shared_ptr<ITavexScreenShow>> screenShows_;
  std::shared_ptr<framework::SignalBus> signalBus_;
};

}  // namespace metagame
