/*
 * Keeps game audio from playing over full-screen ads by reacting to signals alone; other code does
 * not call it to pause or resume. It must be initialized to take effect.
 */
#pragma once

#include <memory>

#include "framework/audio/i_audio_service.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/signals/level_started_signal.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"
#include "services/ads/ad_signals.hpp"

namespace metagame {

// Pauses all audio while a full-screen ad is on screen and resumes it when the ad ends (closed
// or failed) or a level starts.
class TavexHandleSoundWhenOpenAdsServices final : public framework::IInitializable,
                                                  public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::IAudioService>;
  using Interfaces = platform::di::Types<framework::IInitializable, platform::IDisposable>;

  TavexHandleSoundWhenOpenAdsServices(std::shared_ptr<framework::SignalBus> signalBus,
                                      std::shared_ptr<framework::IAudioService> audioService);
  ~TavexHandleSoundWhenOpenAdsServices() override;

  void Initialize() override;
  void Dispose() override;

 private:
  // A template because the signal's content does not matter: each ad signal gets its own instance,
  // and all of them do the same thing. The same goes for Resume.
  template <class TSignal>
  void Pause(const TSignal&) {
    audioService_->PauseEverything();
  }
  template <class TSignal>
  void Resume(const TSignal&) {
    audioService_->ResumeEverything();
  }
  void Link(bool on);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::IAudioService> audioService_;
  // Guards Link, so Dispose followed by the destructor unsubscribes only once.
  bool subscribed_ = false;
};

}  // namespace metagame
