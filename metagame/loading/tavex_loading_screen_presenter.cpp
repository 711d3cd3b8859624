/*
 * Runs the game's start-up behind the loading screen. BindData launches the pool, preload, ad wait
 * and data tasks together, and FinishStartUp waits for them in the background before it enters
 * LoadNextScene. The tracked tasks and the two table signals share one pair of counters,
 * loadingProgress_ and loadingSteps_, whose quotient is the bar's target. As the outer task is
 * forgotten rather than awaited by the screen, the coroutines rely on a shared pointer to the
 * presenter to keep its members alive across suspensions.
 */
#include "metagame/loading/tavex_loading_screen_presenter.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"
#include "platform/core/stopwatch.hpp"
#include "platform/engine/engine.hpp"
#include "platform/messaging/publisher.hpp"
#include "platform/storage/scene_instance.hpp"
#include "screenflow/screens/scene_director.hpp"
#include "screenflow/signals/finish_loading_new_scene_signal.hpp"
#include "screenflow/signals/start_loading_new_scene_signal.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/analytics/common_events.hpp"
#include "tables/loading/load_blueprint_data_progress_signal.hpp"
#include "tables/loading/read_blueprint_progress_signal.hpp"

namespace metagame {
namespace {

void TrackTime(services::IAnalyticServices& analytics, const char* name, std::int64_t millis) {
  services::EventData parameters;
  parameters.insert_or_assign("timeMilis", millis);
  analytics.Track(std::make_shared<services::CustomEvent>(name, std::move(parameters)));
}

}  // namespace

TavexLoadingScreenPresenter::TavexLoadingScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<TavexAdServiceWrapper> adService,
    std::shared_ptr<tables::BlueprintReaderManager> blueprintReaderManager,
    std::shared_ptr<UserDataManager> userDataManager,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<framework::ObjectPoolManager> objectPoolManager,
    std::shared_ptr<TavexAdServiceWrapper> aoaAdService,
    std::shared_ptr<services::IAnalyticServices> analyticServices,
    std::shared_ptr<platform::ISystemClock> clock,
    std::shared_ptr<platform::IMonotonicClock> stopwatchClock,
    std::shared_ptr<framework::IDependencyContainer> container)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      adService_(std::move(adService)),
      blueprintReaderManager_(std::move(blueprintReaderManager)),
      userDataManager_(std::move(userDataManager)),
      gameAssets_(std::move(gameAssets)),
      objectPoolManager_(std::move(objectPoolManager)),
      aoaAdService_(std::move(aoaAdService)),
      analyticServices_(std::move(analyticServices)),
      clock_(std::move(clock)),
      stopwatchClock_(std::move(stopwatchClock)),
      container_(std::move(container)) {}

// The progress handlers capture a raw this and Dispose leaves them subscribed, so those whose
// signal never reached 1 are removed here.
TavexLoadingScreenPresenter::~TavexLoadingScreenPresenter() { UnsubscribeProgress(); }

void TavexLoadingScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  // Set before the view opens, because the view writes no percentage while its text is empty.
  RequireView().LoadingText = GetLoadingText();
  OpenViewAsync().Forget();
}

platform::Task<> TavexLoadingScreenPresenter::BindData() {
  ShowFirstBannerAd(services::BannerLoadStrategy::Instantiate);
  // The flag keeps a second binding from subscribing twice, and tells Dispose whether there is
  // anything to remove.
  if (!subscribedAppOpen_) {
    subscribedAppOpen_ = true;
    SignalBus()->Subscribe<services::AppOpenFullScreenContentClosedSignal>(
        this, [this] { OnAOAClosedHandler(); });
    // A failed ad counts as closed too; without this, an ad that was marked as opened and then
    // failed would hold WaitForFirstOpenAd, whose time limit no longer applies by then.
    SignalBus()->Subscribe<services::AppOpenFullScreenContentFailedSignal>(
        this, [this] { OnAOAClosedHandler(); });
  }
  platform::Engine& engine = RequireView().GetGameObject().GetEngine();
  platform::GameObject& container = engine.CreateGameObject("objectPoolContainer");
  // The next scene loads in Single mode, which would otherwise destroy the container together with
  // the pooled audio sources under it.
  engine.Scenes().DontDestroyOnLoad(container);
  objectPoolContainer_ = container;
  loadingProgress_ = 0;
  // The extra first step keeps the divisor above zero and is never completed by tracking. With the
  // pool, the ad, two signals, the records and the scene there are 7 steps, so the tracked work
  // ends at 6/7, about 0.86, and CompleteLoading supplies the rest.
  loadingSteps_ = 1;
  auto stopwatch = platform::Stopwatch::StartNew(stopwatchClock_);

  std::vector<platform::Task<>> startUp;
  // The pool and the root are passed as parameters, not captured: parameters live in the
  // coroutine's frame, while the lambda object itself is gone at the end of this statement.
  startUp.push_back(Track([](std::shared_ptr<framework::ObjectPoolManager> pools,
                             platform::Transform* root) -> platform::Task<> {
    co_await pools->CreatePool("AudioSource", 3, root);
  }(objectPoolManager_, &container.GetTransform())));
  startUp.push_back(Preload());
  startUp.push_back(Track(WaitForFirstOpenAd()));
  // Not wrapped in Track, because its parts register their own steps; wrapping it would count the
  // same work again.
  startUp.push_back(LoadData());
  FinishStartUp(platform::WhenAll(std::move(startUp))).Forget();

  stopwatch.Stop();
  platform::Console::Log(fmt::format("Game Loading Time: {}ms", stopwatch.ElapsedMilliseconds()));
  TrackTime(*analyticServices_, "GameLoadingTime", stopwatch.ElapsedMilliseconds());
  return platform::CompletedTask();
}

void TavexLoadingScreenPresenter::Dispose() {
  TavexBaseScreenPresenter::Dispose();
  if (subscribedAppOpen_) {
    subscribedAppOpen_ = false;
    SignalBus()->TryUnsubscribe<services::AppOpenFullScreenContentClosedSignal>(this);
    SignalBus()->TryUnsubscribe<services::AppOpenFullScreenContentFailedSignal>(this);
  }
}

void TavexLoadingScreenPresenter::OnAOAClosedHandler() { isClosedFirstOpen_ = true; }

// Dividing by a step count that can still grow may lower the quotient, so the view keeps the
// larger value: 1 of 2 steps gives 0.5, and after three more steps are registered 1 of 5 gives
// 0.2, but the target stays at 0.5.
void TavexLoadingScreenPresenter::SetLoadingProgress(float value) {
  loadingProgress_ = value;
  if (TavexLoadingScreenView* view = View()) {
    view->Progress = std::max(view->Progress, loadingProgress_ / static_cast<float>(loadingSteps_));
  }
}

platform::Task<> TavexLoadingScreenPresenter::Track(platform::Task<> task) {
  ++loadingSteps_;
  const auto self = shared_from_this();
  // A failure leaves here as an exception, so the step stays uncounted and the error reaches
  // whoever awaits this task.
  co_await task;
  SetLoadingProgress(loadingProgress_ + 1);
}

// Adds only the growth since the signal's previous report, because loadingProgress_ is shared with
// the other steps. Reports of 0.25 and then 1 add 0.25 and 0.75, one whole step in total.
template <class TSignal>
void TavexLoadingScreenPresenter::TrackProgress() {
  ++loadingSteps_;
  ++progressSubscriptions_;
  // Held through a pointer so that the handler can update it although a lambda's captures are
  // const, and so that copies of the handler share one value.
  auto last = std::make_shared<float>(0.0f);
  SignalBus()->template Subscribe<TSignal>(this, [this, last](const TSignal& signal) {
    const float percent = signal.Percent();
    SetLoadingProgress(loadingProgress_ + (percent - *last));
    *last = percent;
    // The count drops only when a subscription was really removed, so it keeps matching the
    // handlers that are still registered.
    if (percent >= 1 && SignalBus()->template TryUnsubscribe<TSignal>(this)) {
      --progressSubscriptions_;
    }
  });
}

void TavexLoadingScreenPresenter::UnsubscribeProgress() {
  if (progressSubscriptions_ == 0) return;
  SignalBus()->TryUnsubscribe<tables::LoadBlueprintDataProgressSignal>(this);
  SignalBus()->TryUnsubscribe<tables::ReadBlueprintProgressSignal>(this);
  progressSubscriptions_ = 0;
}

// Takes no shared pointer of its own, since LoadNextScene, its one caller, holds one while it
// waits. The step counts even for a failed handle, which the caller checks afterwards.
platform::Task<> TavexLoadingScreenPresenter::TrackScene(platform::storage::AssetHandle scene) {
  ++loadingSteps_;
  co_await scene;
  SetLoadingProgress(loadingProgress_ + 1);
}

platform::Task<> TavexLoadingScreenPresenter::WaitForFirstOpenAd() {
  const auto self = shared_from_this();
  const platform::DateTime start = clock_->Now();
  // An ad that starts during the wait turns it into a wait for the ad's close.
  co_await platform::WaitUntil([this, start] {
    // Once the ad has opened, the time limit no longer matters and only its close or failure ends
    // the wait. Without an ad the limit must be exceeded: with a limit of 5 seconds, exactly 5.0
    // still waits and 5.1 ends it.
    if (aoaAdService_->IsOpenedAOAFirstOpen()) return isClosedFirstOpen_;
    return (clock_->Now() - start).TotalSeconds() > aoaAdService_->LoadingTimeToShowAOA();
  });
}

platform::Task<> TavexLoadingScreenPresenter::LoadTables() {
  const auto self = shared_from_this();
  co_await blueprintReaderManager_->LoadBlueprint();
  // The hook needs the tables only, so it runs without waiting for the records; work that needs
  // both belongs in OnBlueprintAndUserDataLoaded.
  co_await OnBlueprintLoaded();
}

platform::Task<> TavexLoadingScreenPresenter::LoadRecords() {
  const auto self = shared_from_this();
  co_await Track(userDataManager_->LoadUserData());
  co_await OnUserDataLoaded();
}

platform::Task<> TavexLoadingScreenPresenter::LoadData() {
  const auto self = shared_from_this();
  // Subscribed before the loaders are started, so that their earliest progress signals are counted
  // as well.
  TrackProgress<tables::LoadBlueprintDataProgressSignal>();
  TrackProgress<tables::ReadBlueprintProgressSignal>();
  std::vector<platform::Task<>> both;
  both.push_back(LoadTables());
  both.push_back(LoadRecords());
  co_await platform::WhenAll(std::move(both));
  co_await OnBlueprintAndUserDataLoaded();
}

platform::Task<> TavexLoadingScreenPresenter::FinishStartUp(platform::Task<> startUp) {
  const auto self = shared_from_this();
  // An exception from any start-up task is rethrown here and skips the hook and the scene change
  // below.
  co_await startUp;
  co_await OnLoadingCompleted();
  co_await LoadNextScene();
}

platform::Task<> TavexLoadingScreenPresenter::LoadNextScene() {
  // The loading scene's scope, and this presenter with it, go when the next scene activates;
  // with them goes the scene's bus, so the finish is announced through the project's channel.
  const auto self = shared_from_this();
  const auto signalBus = SignalBus();
  const auto finished =
      container_
          ->Resolve<platform::messaging::IPublisher<screenflow::FinishLoadingNewSceneSignal>>();
  // Set before the signal is fired, so that its handlers already read the new scene's name.
  screenflow::SceneDirector::CurrentSceneName() = NextSceneName();
  auto stopwatch = platform::Stopwatch::StartNew(stopwatchClock_);
  signalBus->Fire<screenflow::StartLoadingNewSceneSignal>();
  const platform::storage::AssetHandle scene = LoadSceneAsync();
  co_await TrackScene(scene);
  // Checked before the bar is completed, so a failed load neither shows 100% nor reaches the
  // activation.
  if (scene.Failed()) throw std::runtime_error(scene.Error());
  // The scene is still held back here; activating it first would take the view away before the bar
  // reached its end.
  if (TavexLoadingScreenView* view = View()) co_await view->CompleteLoading();
  co_await scene.Result<platform::storage::SceneInstance>()->ActivateAsync();
  finished->Publish(screenflow::FinishLoadingNewSceneSignal{});
  stopwatch.Stop();
  platform::Console::Log(
      fmt::format("Loading Main Scene Time: {}ms", stopwatch.ElapsedMilliseconds()));
  TrackTime(*analyticServices_, "LoadingMainSceneTime", stopwatch.ElapsedMilliseconds());
  ShowFirstBannerAd(services::BannerLoadStrategy::AfterLoading);
  OnAfterLoading();
}

// Called at two moments, from BindData with Instantiate and after the scene change with
// AfterLoading; the banner is requested at the one that equals the ad service's own strategy.
void TavexLoadingScreenPresenter::ShowFirstBannerAd(services::BannerLoadStrategy strategy) {
  if (strategy == adService_->BannerLoadStrategy()) adService_->ShowBannerAd(320, 50, false);
}

platform::storage::AssetHandle TavexLoadingScreenPresenter::LoadSceneAsync() {
  return gameAssets_->LoadSceneAsync(NextSceneName(), platform::storage::LoadSceneMode::Single,
                                     /*activeOnLoad=*/false);
}

}  // namespace metagame
