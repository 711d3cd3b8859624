/*
 * Runs the end of a level: Bind shows the outcome and raises the matching meter, and one of three
 * buttons then leads out. The handlers share busy_, which the first press sets and a failed
 * rewarded ad or the next Bind clears. Claim and Close both pay and finish in GoToRunning, which
 * covers the scene and marks the step passed, while Replay pays and goes back into the level. All
 * payouts go through Pay, which remembers the level it last paid for.
 */
#include "game_screens/level_complete/level_complete_screen_presenter.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "game/utilities/inter_ads_placement.hpp"
#include "game/utilities/reward_ads_placement.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/level_gameplay_state.hpp"
#include "game_screens/flow/states/running_bramblet_state.hpp"
#include "game_screens/transition/title_transition_presenter.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/tween/tween.hpp"

namespace game_screens::level_complete {
namespace {

// Indexed by the pendulum's segment, with the best one in the middle: segment 2 gives 5, so 100 *
// 5 = 500 coins.
constexpr std::array<int, 5> kMultipliers{2, 3, 5, 3, 2};

}  // namespace

LevelCompleteScreenPresenter::LevelCompleteScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<transition::ITransitionManager> transitionManager,
    std::shared_ptr<game::LevelHelper> levelHelper,
    std::shared_ptr<game::GameDataStateController> gameDataStateController,
    std::shared_ptr<metagame::TavexLevelDataController> levelDataController,
    std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
    std::shared_ptr<flow::NextGameStateHandler> nextGameStateHandler,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
    std::shared_ptr<metagame::TavexInventoryDataController> inventoryDataController,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine,
    std::shared_ptr<game::LevelResult> levelResult)
    : BaseScreenPresenter(std::move(signalBus), std::move(logService)),
      transitionManager_(std::move(transitionManager)),
      levelHelper_(std::move(levelHelper)),
      gameDataStateController_(std::move(gameDataStateController)),
      levelDataController_(std::move(levelDataController)),
      brambletDataStateController_(std::move(brambletDataStateController)),
      nextGameStateHandler_(std::move(nextGameStateHandler)),
      adService_(std::move(adService)),
      inventoryDataController_(std::move(inventoryDataController)),
      gameStateMachine_(std::move(gameStateMachine)),
      levelResult_(std::move(levelResult)) {}

int LevelCompleteScreenPresenter::LevelToMultiplier(int segment) {
  // Tested before the cast to an unsigned index. A segment of -1, used when the pendulum cannot be
  // read, gives multiplier 1 and so 100 coins.
  if (segment < 0 || segment >= static_cast<int>(kMultipliers.size())) return 1;
  return kMultipliers[static_cast<std::size_t>(segment)];
}

int LevelCompleteScreenPresenter::RewardOf(int segment) {
  return Reward * LevelToMultiplier(segment);
}

void LevelCompleteScreenPresenter::OnViewReady() {
  BaseScreenPresenter::OnViewReady();
  LevelCompleteScreenView& view = RequireView();
  if (view.btnReplay) {
    listeners_.Add(view.btnReplay->OnClick().AddListener(
        this, &LevelCompleteScreenPresenter::OnReplayLevelHandler));
  }
  if (view.btnClose) {
    listeners_.Add(view.btnClose->OnClick().AddListener(
        this, &LevelCompleteScreenPresenter::OnCloseViewHandler));
  }
  if (view.btnClaimReward) {
    listeners_.Add(view.btnClaimReward->OnClick().AddListener(
        this, &LevelCompleteScreenPresenter::OnClaimRewardHandler));
  }
  if (view.pendulumView) {
    // The pendulum reports each segment it enters, and the reward text follows it while it swings.
    view.pendulumView->OnValueChange = [this](int segment) { OnValueChange(segment); };
  }
}

void LevelCompleteScreenPresenter::OnValueChange(int segment) {
  LevelCompleteScreenView* view = View();
  if (view != nullptr && view->txtReward)
    view->txtReward->SetText(std::to_string(RewardOf(segment)));
}

platform::Task<> LevelCompleteScreenPresenter::BindData() {
  // Left running on its own, because Bind ends with the close button's three-second hold and the
  // screen's opening should not wait for that.
  Bind().Forget();
  return platform::CompletedTask();
}

platform::Task<> LevelCompleteScreenPresenter::Bind() {
  const auto self = shared_from_this();
  // The exits leave the flag set, so without this reset a presenter that is opened again would
  // ignore all its buttons.
  busy_ = false;
  gameDataStateController_->SetCurrentCutscenePhase(0);
  LevelCompleteScreenView& view = RequireView();
  if (view.pendulumView) view.pendulumView->SetVacillating(true);
  // Taken by reference: raise writes the new meter value into the pet's record itself.
  game::BrambletData& pet = brambletDataStateController_->BrambletData();
  // Moves one meter by MeterStep. From 0.4, the slider starts at 0.4 and glides to 0.55, while the
  // record gets 0.55 at once without waiting for the animation. Nothing is clamped here, so 0.95
  // becomes 1.10 in the record.
  const auto raise = [&view](float& meter,
                             const std::shared_ptr<const platform::ui::Sprite>& fill) {
    const float previous = meter;
    if (platform::ui::Slider* slider = view.sldCharacteristic.Get()) {
      slider->SetValue(previous);
      platform::tween::Virtual(previous, previous + MeterStep, 2.0, [slider](float value) {
        slider->SetValue(value);
      }).SetTarget(*slider);
      // One slider serves both meters, so its fill image is swapped to match the outcome.
      if (platform::RectTransform* fillRect = slider->FillRect()) {
        if (auto* image = fillRect->GetGameObject().GetComponent<platform::ui::Image>()) {
          image->SetSprite(fill);
        }
      }
    }
    meter = previous + MeterStep;
  };
  const auto show = [&view](const std::shared_ptr<const platform::ui::Sprite>& emblem,
                            const std::shared_ptr<const platform::ui::Sprite>& caption) {
    if (view.imgCharacteristic) view.imgCharacteristic->SetSprite(emblem);
    if (view.imgTextCharacteristic) view.imgTextCharacteristic->SetSprite(caption);
  };
  switch (levelResult_->CutSceneOption) {
    case game::CutSceneOption::Good:
      show(view.goodCharacteristicIcon, view.goodTextCharacteristicIcon);
      raise(pet.HeavenPoint, view.sldFillGoodIcon);
      break;
    case game::CutSceneOption::Bad:
      show(view.badCharacteristicIcon, view.badTextCharacteristicIcon);
      raise(pet.HellPoint, view.sldFillBadIcon);
      break;
    // A hybrid outcome changes neither meter; it sets the emblem, the caption and the good fill
    // only.
    case game::CutSceneOption::Hybrid:
      show(view.hybridCharacteristicIcon, view.hybridTextCharacteristicIcon);
      if (view.sldCharacteristic && view.sldCharacteristic->FillRect()) {
        if (auto* image = view.sldCharacteristic->FillRect()
                              ->GetGameObject()
                              .GetComponent<platform::ui::Image>()) {
          image->SetSprite(view.sldFillGoodIcon);
        }
      }
      break;
    // Without an outcome, the icons, the slider and the meters stay as they are.
    case game::CutSceneOption::None:
      break;
    default:
      throw std::out_of_range(
          "Specified argument was out of the range of valid values. (Parameter "
          "'CutSceneOption')");
  }
  co_await HoldCloseButton();
}

// Makes the player wait 3000 ms before Close responds. The button and a text on the same object
// are disabled, not hidden, and the references are tested again after the delay because the view
// may be destroyed meanwhile.
platform::Task<> LevelCompleteScreenPresenter::HoldCloseButton() {
  const platform::Ref<platform::ui::Button> button = RequireView().btnClose;
  if (!button) co_return;
  const platform::Ref<platform::ui::Text> label =
      button->GetGameObject().GetComponent<platform::ui::Text>();
  button->SetEnabled(false);
  if (label) label->SetEnabled(false);
  co_await platform::DelayMs(3000);
  if (button) button->SetEnabled(true);
  if (label) label->SetEnabled(true);
}

platform::Task<> LevelCompleteScreenPresenter::Pay(int coins) {
  const int level = levelDataController_->CurrentLevel();
  if (paidLevel_ == level) co_return;
  // Recorded before the await, so a second call made while the coins are still being added returns
  // at once. After paying at counter 7, more calls at 7 add nothing, and counter 8 pays again.
  paidLevel_ = level;
  co_await inventoryDataController_->AddCurrency(coins, "Coin", nullptr, "", 6, 10, 1.0f, 0.3f);
}

void LevelCompleteScreenPresenter::OnClaimRewardHandler() {
  if (busy_) return;
  busy_ = true;
  LevelCompleteScreenView& view = RequireView();
  // Stopped before the ad so that the segment read after it is the one under the pendulum at the
  // press.
  if (view.pendulumView) view.pendulumView->SetVacillating(false);
  // The ad callbacks hold the presenter weakly: if it is gone when the ad ends, they do nothing
  // and never touch this.
  const std::weak_ptr<IScreenPresenter> weak = shared_from_this();
  adService_->ShowRewardedAd(
      std::string(game::RewardAdsPlacement::BtnClaimReward),
      [this, weak] {
        if (weak.lock()) OnClaimRewardSuccess().Forget();
      },
      [this, weak] {
        if (weak.lock()) busy_ = false;  // skipped or no ad: Claim may be pressed again
      });
}

// Waits half a second, closes the view and only then pays. The stopped pendulum is read after
// closing, so a view that is already gone falls back to segment -1.
platform::Task<> LevelCompleteScreenPresenter::OnClaimRewardSuccess() {
  const auto self = shared_from_this();
  co_await platform::DelayMs(500);
  co_await CloseViewAsync();
  LevelCompleteScreenView* view = View();
  const int segment =
      view != nullptr && view->pendulumView ? view->pendulumView->CurrentLevel() : -1;
  co_await Pay(RewardOf(segment));
  co_await GoToRunning();
}

platform::Task<> LevelCompleteScreenPresenter::GoToRunning() {
  const auto self = shared_from_this();
  // The state changes only once the scene is covered, and the Cutscene step is marked passed
  // before the running state starts.
  co_await transitionManager_->ShowTransition<transition::TitleTransitionPresenter>();
  levelHelper_->PassedGameplayStep(game::GameplayStep::Cutscene);
  gameStateMachine_->TransitionTo<flow::RunningBrambletState>();
}

void LevelCompleteScreenPresenter::OnCloseViewHandler() {
  if (busy_) return;
  busy_ = true;
  CloseAndLeave().Forget();
}

platform::Task<> LevelCompleteScreenPresenter::CloseAndLeave() {
  const auto self = shared_from_this();
  // Paid before the ad is requested, so the 50 coins do not depend on how the ad goes. If this
  // level has been paid already, Pay adds nothing and the exit continues.
  co_await Pay(CloseReward);
  // The ad policy calls back once, whether or not an ad was shown.
  adService_->ShowInterstitialAd(std::string(game::InterAdsPlacement::BtnExit), [self, this](bool) {
    CloseView();
    GoToRunning().Forget();
  });
}

void LevelCompleteScreenPresenter::OnReplayLevelHandler() {
  if (busy_) return;
  busy_ = true;
  const std::weak_ptr<IScreenPresenter> weak = shared_from_this();
  // The level restarts only after the ad grants its reward; a skipped or missing ad frees the
  // buttons again and leaves the screen open.
  adService_->ShowRewardedAd(
      std::string(game::RewardAdsPlacement::BtnClaimReward),
      [this, weak] {
        if (weak.lock()) ReplayLevel().Forget();
      },
      [this, weak] {
        if (weak.lock()) busy_ = false;
      });
}

// Unlike GoToRunning, this does not mark the Cutscene step as passed, and it enters the level
// state without the title transition.
platform::Task<> LevelCompleteScreenPresenter::ReplayLevel() {
  const auto self = shared_from_this();
  // Must come before the reset below: Pay stores the current level in paidLevel_, so in the other
  // order the replayed level would count as paid.
  co_await Pay(CloseReward);
  // The level plays again: its next completion pays again.
  paidLevel_.reset();
  gameStateMachine_->TransitionTo<flow::LevelGameplayState>();
}

}  // namespace game_screens::level_complete
