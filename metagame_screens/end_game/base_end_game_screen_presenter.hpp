/*
 * Shares the wiring of the smaller end-of-level screens between their presenters. OnViewReady
 * hooks the Next button to a virtual method, BindData re-arms the rewarded ad for the new opening,
 * and ShowRewardedOnce sends a derived screen's request through the one RewardedOnce. A derived
 * class that overrides OnViewReady or BindData has to call the version here, or Next stays dead
 * and a paid ad stays spent.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "metagame_screens/end_game/base_end_game_screen_view.hpp"
#include "metagame_screens/rewarded_once.hpp"
#include "platform/core/task.hpp"

namespace metagame_screens {

// The base of the smaller end-of-level screens: Next is a hook; each has one rewarded ad that
// pays once per opening.
template <class TView>
class BaseEndGameScreenPresenter : public metagame::TavexBaseScreenPresenter<TView> {
  // OnViewReady reads btnNext, which BaseEndGameScreenView provides.
  static_assert(std::is_base_of_v<BaseEndGameScreenView, TView>);

 public:
  BaseEndGameScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<framework::ILogService> logger,
                             std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
                             std::shared_ptr<metagame::TavexSoundServices> sounds)
      : metagame::TavexBaseScreenPresenter<TView>(std::move(signalBus), std::move(logger)),
        adService_(std::move(adService)),
        sounds_(std::move(sounds)) {}

  platform::Task<> BindData() override {
    rewarded_.Reset();
    return platform::CompletedTask();
  }

 protected:
  void OnViewReady() override {
    metagame::TavexBaseScreenPresenter<TView>::OnViewReady();
    // The base class depends on TView, so its members are found only through `this->`.
    if (auto& next = this->RequireView().btnNext) {
      next->OnClick().AddListener(this, &BaseEndGameScreenPresenter::OnClickNext);
    }
  }
  virtual void OnClickNext() {}

  // The screen's rewarded ad at `placement`; `onReward` runs once it completes.
  void ShowRewardedOnce(const std::string& placement, std::function<void()> onReward) {
    // The weak pointer does not prolong the presenter's life while the ad is on screen.
    rewarded_.Show(*adService_, placement, this->weak_from_this(), std::move(onReward));
  }

  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<metagame::TavexSoundServices> sounds_;

 private:
  RewardedOnce rewarded_;
};

}  // namespace metagame_screens
