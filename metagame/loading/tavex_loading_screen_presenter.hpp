#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "framework/log_service.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/data/user_data_manager.hpp"
#include "metagame/loading/tavex_loading_screen_view.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "platform/core/monotonic_clock.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"
#include "platform/storage/asset_handle.hpp"
#include "screenflow/screens/presenter_class.hpp"
#include "services/ads/settings/ad_settings.hpp"
#include "services/analytics/i_analytic_services.hpp"
#include "tables/loading/blueprint_reader_manager.hpp"

namespace metagame {

// The start-up: an audio-source pool, the overridable preload, the wait for the first app-open
// ad (or its time limit) and the tables beside the records run side by side; then the next scene
// loads held back, the bar runs to its end, the scene is activated and the timings are reported.
// The bar's target is the finished share of the tracked steps and never moves back. A failing
// step leaves the loading screen up with its error on the console. Main thread only.
class TavexLoadingScreenPresenter : public TavexBaseScreenPresenter<TavexLoadingScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexLoadingScreenView"};

  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, TavexAdServiceWrapper,
                         tables::BlueprintReaderManager, UserDataManager, framework::IGameAssets,
                         framework::ObjectPoolManager, TavexAdServiceWrapper,
                         services::IAnalyticServices, platform::ISystemClock,
                         platform::IMonotonicClock, framework::IDependencyContainer>;

  TavexLoadingScreenPresenter(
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
      std::shared_ptr<framework::IDependencyContainer> container);
  ~TavexLoadingScreenPresenter() override;

  // Starts the start-up and returns at once.
  platform::Task<> BindData() override;
  void Dispose() override;

  bool IsClosedFirstOpen() const { return isClosedFirstOpen_; }
  float LoadingProgress() const { return loadingProgress_; }
  int LoadingSteps() const { return loadingSteps_; }

 protected:
  void OnViewReady() override;

  virtual std::string NextSceneName() const { return "1.MainScene"; }
  virtual std::string GetLoadingText() const { return "Loading {0}%"; }
  virtual platform::Task<> LoadNextScene();
  virtual void ShowFirstBannerAd(services::BannerLoadStrategy strategy);
  virtual void OnAfterLoading() {}
  virtual platform::storage::AssetHandle LoadSceneAsync();
  virtual platform::Task<> OnBlueprintLoaded() { return platform::CompletedTask(); }
  virtual platform::Task<> OnUserDataLoaded() { return platform::CompletedTask(); }
  virtual platform::Task<> OnBlueprintAndUserDataLoaded() { return platform::CompletedTask(); }
  virtual platform::Task<> OnLoadingCompleted() { return platform::CompletedTask(); }
  virtual platform::Task<> Preload() { return platform::CompletedTask(); }

 private:
  void SetLoadingProgress(float value);
  // A step that counts once it completes.
  platform::Task<> Track(platform::Task<> task);
  // A step that counts by the signal's Percent, until it reaches 1.
  template <class TSignal>
  void TrackProgress();
  platform::Task<> TrackScene(platform::storage::AssetHandle scene);
  platform::Task<> WaitForFirstOpenAd();
  platform::Task<> LoadTables();
  platform::Task<> LoadRecords();
  platform::Task<> LoadData();
  platform::Task<> FinishStartUp(platform::Task<> startUp);
  void OnAOAClosedHandler();
  void UnsubscribeProgress();

  std::shared_ptr<TavexAdServiceWrapper> adService_;
  std::shared_ptr<tables::BlueprintReaderManager> blueprintReaderManager_;
  std::shared_ptr<UserDataManager> userDataManager_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<framework::ObjectPoolManager> objectPoolManager_;
  std::shared_ptr<TavexAdServiceWrapper> aoaAdService_;
  std::shared_ptr<services::IAnalyticServices> analyticServices_;
  std::shared_ptr<platform::ISystemClock> clock_;
  std::shared_ptr<platform::IMonotonicClock> stopwatchClock_;
  std::shared_ptr<framework::IDependencyContainer> container_;

  bool isClosedFirstOpen_ = false;
  float loadingProgress_ = 0;
  int loadingSteps_ = 0;
  platform::Ref<platform::GameObject> objectPoolContainer_;
  bool subscribedAppOpen_ = false;
  int progressSubscriptions_ = 0;
};

}  // namespace metagame
