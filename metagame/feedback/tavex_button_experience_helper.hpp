#pragma once

#include <memory>
#include <set>

#include "framework/audio/i_audio_service.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/feedback/i_vibration_service.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "platform/di/deps.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/screens/i_screen_presenter.hpp"
#include "screenflow/signals/screen_show_signal.hpp"

namespace metagame {

// Gives every button of each newly shown screen, inactive ones included, a click haptic and a
// click sound from the feature settings, and a press-scale animation when they ask for it. A
// screen is handled at its first showing only: buttons made later get nothing.
class TavexButtonExperienceHelper final : public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, IVibrationService,
                                          framework::IAudioService, GameFeaturesSetting>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  TavexButtonExperienceHelper(std::shared_ptr<framework::SignalBus> signalBus,
                              std::shared_ptr<IVibrationService> vibrationService,
                              std::shared_ptr<framework::IAudioService> audioService,
                              std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting);

  void Initialize() override;

 private:
  void OnScreenShow(const screenflow::ScreenShowSignal& signal);
  static void OnClick(platform::ui::Button& button, IVibrationService& vibrationService,
                      framework::IAudioService& audioService, const GameFeaturesSetting& settings);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<IVibrationService> vibrationService_;
  std::shared_ptr<framework::IAudioService> audioService_;
  std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting_;
  // Held weakly, by identity: a presenter that is gone never matches a new one.
  std::set<std::weak_ptr<screenflow::IScreenPresenter>, std::owner_less<>> openedScreenList;
};

}  // namespace metagame
