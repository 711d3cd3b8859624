/*
 * Drives the smaller lose screen: binding plays the sound and re-arms the ad, and a press on
 * Continue goes through OnContinue to ShowRewardedOnce, which ends in AfterWatchAd when the ad
 * completes. Next does nothing here.
 */
#pragma once

#include "metagame_screens/end_game/base_end_game_screen_presenter.hpp"
#include "metagame_screens/end_game/tavex_lose_op2_screen.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace metagame_screens {

// The smaller lose screen: the lose sound; Continue asks for a "Lose_Continue" rewarded ad
// whose completion runs AfterWatchAd (a game's continue).
class TavexLoseOp2Presenter : public BaseEndGameScreenPresenter<TavexLoseOP2Screen> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexLoseOP2Screen"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         metagame::TavexAdServiceWrapper, metagame::TavexSoundServices>;
  using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

  platform::Task<> BindData() override {
    sounds_->PlaySoundLose();
    // The base call resets the once-only ad; without it a second opening of the same presenter
    // could not pay again.
    return BaseEndGameScreenPresenter::BindData();
  }

 protected:
  void OnViewReady() override {
    BaseEndGameScreenPresenter::OnViewReady();
    if (auto& resume = RequireView().btnContinue) {
      // OnContinue is virtual, so a subclass may replace it without adding a listener.
      resume->OnClick().AddListener(this, &TavexLoseOp2Presenter::OnContinue);
    }
  }
  virtual void OnContinue() {
    ShowRewardedOnce("Lose_Continue", [this] { AfterWatchAd(); });
  }
  virtual void AfterWatchAd() {}
  void OnClickNext() override {}
};

}  // namespace metagame_screens
