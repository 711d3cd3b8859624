#pragma once

#include "metagame_screens/end_game/base_end_game_screen_presenter.hpp"
#include "metagame_screens/end_game/tavex_win_op2_screen.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace metagame_screens {

// The smaller win screen: the win sound, no banner while it is shown; x2 asks for an "x2Reward"
// rewarded ad whose completion runs AfterWatchAdsX2Reward (a game's doubled reward).
class TaVexWinOp2ScreenPresenter : public BaseEndGameScreenPresenter<TavexWinOP2Screen> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexWinOP2Screen"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         metagame::TavexAdServiceWrapper, metagame::TavexSoundServices>;
  using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

  platform::Task<> BindData() override {
    sounds_->PlaySoundWin();
    adService_->HideBannerAd();
    return BaseEndGameScreenPresenter::BindData();
  }
  void Dispose() override {
    BaseEndGameScreenPresenter::Dispose();
    adService_->ShowBannerAd(320, 50, false);
  }

 protected:
  void OnViewReady() override {
    BaseEndGameScreenPresenter::OnViewReady();
    if (auto& x2 = RequireView().btnX2Reward) {
      x2->OnClick().AddListener(this, &TaVexWinOp2ScreenPresenter::OnX2Reward);
    }
  }
  virtual void OnX2Reward() {
    ShowRewardedOnce("x2Reward", [this] { AfterWatchAdsX2Reward(); });
  }
  virtual void AfterWatchAdsX2Reward() {}
  void OnClickNext() override {}
};

}  // namespace metagame_screens
