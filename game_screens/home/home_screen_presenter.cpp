/*
 * Each opening copies the stored pet data into the view at once and loads the thumbnail on the
 * side, while the clicks wired in OnViewReady drive the ways out. Play closes the view and hands
 * over to the state machine directly. Shop and Decor share LeaveThroughTransition, which closes
 * the view, asks for an interstitial and lets CoverThen hide the scene before the passed callback
 * swaps contexts and opens the next screen. Ads, loads and transitions finish later, so that work
 * holds a shared pointer to the presenter.
 */
#include "game_screens/home/home_screen_presenter.hpp"

#include "game/utilities/inter_ads_placement.hpp"
#include "game_screens/flow/decor/decor_screen_presenter.hpp"
#include "game_screens/flow/shop/shop_view_presenter.hpp"
#include "game_screens/flow/states/evaluate_next_game_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/transition/i_transition_manager.hpp"
#include "game_screens/transition/title_transition_presenter.hpp"
#include "platform/ui/core/sprite.hpp"

namespace game_screens::home {

HomeScreenPresenter::HomeScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
    std::shared_ptr<game::BrambletAgeConverter> brambletAgeConverter,
    std::shared_ptr<flow::GameStateMachine> gameStateMachine,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<flow::NextGameStateHandler> nextGameStateHandler,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<game::ThumbBramBluePrint> thumbBramBluePrint,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<transition::ITransitionManager> transitionManager,
    std::shared_ptr<game::GameDataStateController> gameDataStateController,
    std::shared_ptr<platform::storage::IPlayerPrefs> playerPrefs)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      brambletDataStateController_(std::move(brambletDataStateController)),
      brambletAgeConverter_(std::move(brambletAgeConverter)),
      gameStateMachine_(std::move(gameStateMachine)),
      screenManager_(std::move(screenManager)),
      nextGameStateHandler_(std::move(nextGameStateHandler)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      thumbBramBluePrint_(std::move(thumbBramBluePrint)),
      gameAssets_(std::move(gameAssets)),
      transitionManager_(std::move(transitionManager)),
      gameDataStateController_(std::move(gameDataStateController)),
      playerPrefs_(std::move(playerPrefs)) {}

// The base setup runs first. Each button is optional: a view without one just lacks that way out,
// and the others still work.
void HomeScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  HomeScreenView& view = RequireView();
  if (view.btnPlay) {
    listeners_.Add(
        view.btnPlay->OnClick().AddListener(this, &HomeScreenPresenter::OnClickPlayHandler));
  }
  if (view.btnShop) {
    listeners_.Add(
        view.btnShop->OnClick().AddListener(this, &HomeScreenPresenter::OnClickShopHandler));
  }
  if (view.btnDecor) {
    listeners_.Add(
        view.btnDecor->OnClick().AddListener(this, &HomeScreenPresenter::OnClickDecorHandler));
  }
}

platform::Task<> HomeScreenPresenter::BindData() {
  // Not awaited, so a slow image load does not hold back the age, the meters or the opening of the
  // screen.
  LoadThumbnail().Forget();
  HomeScreenView& view = RequireView();
  // False only at step SelectFamily; at Cutscene, for example, both buttons show. SetActive is
  // called in either case, so a view that opens again does not keep the state of its last opening.
  const bool shopOpen =
      gameDataStateController_->CurrentGameplayStep() != game::GameplayStep::SelectFamily;
  if (view.btnShop) view.btnShop->GetGameObject().SetActive(shopOpen);
  if (view.btnDecor) view.btnDecor->GetGameObject().SetActive(shopOpen);
  const game::BrambletData& pet = brambletDataStateController_->BrambletData();
  if (view.txtMonth) view.txtMonth->SetText(brambletAgeConverter_->FormatAge(pet.Month));
  // Meters go in as stored, without clamping here. The slider limits what is drawn: a stored 1.3
  // shows as a full bar while the record keeps 1.3.
  if (view.sldHeaven) view.sldHeaven->SetValue(pet.HeavenPoint);
  if (view.sldHell) view.sldHell->SetValue(pet.HellPoint);
  return platform::CompletedTask();
}

platform::Task<> HomeScreenPresenter::LoadThumbnail() {
  // Keeps the presenter alive across the await, since BindData does not hold on to this task.
  const auto self = shared_from_this();
  // A skin without a row of its own (a gift's or a later shop item's) shows the default pet.
  const game::ThumbBramRecord* record = nullptr;
  if (playerPrefs_->HasKey(LastSkinKey)) {
    record = thumbBramBluePrint_->TryGetValue(playerPrefs_->GetString(LastSkinKey, ""));
  }
  // Reached with null both when no skin was saved and when the saved one has no row, so the
  // blueprint must contain the DefaultThumb row.
  if (record == nullptr) record = &thumbBramBluePrint_->GetDataById(std::string(DefaultThumb));
  const platform::storage::AssetHandle handle =
      gameAssets_->LoadAssetAsync<platform::ui::Sprite>(record->ImageAddress);
  // With nothing to wait for, the image keeps the sprite it has.
  if (!handle.IsValid()) co_return;
  co_await handle;
  // The view can go away during the load, so it is fetched again here and may be null, a case
  // RequireView is not used for.
  HomeScreenView* view = View();
  if (view == nullptr || !view->thumbBram || !handle.Succeeded()) co_return;
  view->thumbBram->SetSprite(handle.Result<platform::ui::Sprite>());
}

void HomeScreenPresenter::OnClickPlayHandler() {
  CloseView();
  gameStateMachine_->TransitionTo<flow::EvaluateNextGameState>();
}

void HomeScreenPresenter::OnClickShopHandler() {
  LeaveThroughTransition(game::InterAdsPlacement::BtnShop, [this] {
    // The second flag belongs to the Running context, the third to Shop and the fourth to Decor;
    // this call leaves Running and Shop active.
    nextGameStateHandler_->SetActiveSubContext(false, true, true, false, false);
    transitionManager_->HideTransition().Forget();
    screenManager_->OpenScreen<flow::ShopViewPresenter>().Forget();
  });
}

void HomeScreenPresenter::OnClickDecorHandler() {
  LeaveThroughTransition(game::InterAdsPlacement::BtnDecor, [this] {
    screenManager_->OpenScreen<flow::DecorScreenPresenter>().Forget();
    nextGameStateHandler_->SetActiveSubContext(false, true, false, true, false);
    transitionManager_->HideTransition().Forget();
  });
}

void HomeScreenPresenter::LeaveThroughTransition(std::string_view placement,
                                                 std::function<void()> whenCovered) {
  CloseView();
  // The callback ignores its bool, so the player moves on with or without an ad. It owns the
  // presenter through self, which keeps the raw this inside whenCovered valid until the ad is
  // over.
  adServiceWrapper_->ShowInterstitialAd(
      std::string(placement),
      [self = std::static_pointer_cast<HomeScreenPresenter>(shared_from_this()),
       whenCovered = std::move(whenCovered)](bool) { self->CoverThen(whenCovered).Forget(); });
}

// The callback is taken by value so that the coroutine frame owns a copy while the transition
// runs; self guards the presenter for the same stretch.
platform::Task<> HomeScreenPresenter::CoverThen(std::function<void()> whenCovered) {
  const auto self = shared_from_this();
  co_await transitionManager_->ShowTransition<transition::TitleTransitionPresenter>();
  whenCovered();
}

}  // namespace game_screens::home
