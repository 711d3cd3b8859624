#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/assets/i_game_assets.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/lifecycle/i_tickable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/signals/manual_init_screen_signal.hpp"
#include "screenflow/signals/screen_close_signal.hpp"
#include "screenflow/signals/screen_self_destroyed_signal.hpp"
#include "screenflow/signals/screen_show_signal.hpp"

namespace screenflow {

// The one IScreenManager, a single instance of the project scope for the whole run. Each
// presenter class is created once per scene and cached with its view until a new scene starts
// loading. Concurrent requests for one class share its creation. A creation that fails caches
// nothing and is tried again by the next request; a presenter without a usable view is never
// cached. A screen shown over another hides it; a popup leaves what is beneath it visible and
// open. When the top presenter closes, the one beneath becomes current again: re-opened when it
// was hidden, made current directly (no signal, no intro) when it is still open.
class ScreenManager final : public IScreenManager,
                            public framework::ITickable,
                            public framework::IInitializable,
                            public platform::IDisposable,
                            public std::enable_shared_from_this<ScreenManager> {
 public:
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, framework::IGameAssets>;
  using Interfaces = platform::di::Types<IScreenManager, framework::ITickable,
                                         framework::IInitializable, platform::IDisposable>;

  ScreenManager(std::shared_ptr<framework::SignalBus> signalBus,
                std::shared_ptr<framework::ILogService> logger,
                std::shared_ptr<framework::IGameAssets> gameAssets);

  Current& CurrentActiveScreen() override { return currentActiveScreen_; }
  screenflow::RootUICanvas* RootUICanvas() override;
  platform::Transform* CurrentRootScreen() override;
  platform::Transform* CurrentHiddenRoot() override;
  platform::Transform* CurrentOverlayRoot() override;

  using IScreenManager::GetScreen;
  using IScreenManager::OpenScreen;
  std::shared_ptr<IScreenPresenter> LoadedScreen(const PresenterClass& cls) const override;
  platform::Task<std::shared_ptr<IScreenPresenter>> GetScreen(const PresenterClass& cls) override;
  platform::Task<std::shared_ptr<IScreenPresenter>> OpenScreen(const PresenterClass& cls) override;

  platform::Task<> CloseCurrentScreen() override;
  void CloseAllScreen() override;
  platform::Task<> CloseAllScreenAsync() override;
  void CleanUpAllScreen() override;

  // The presenters on the stack, bottom first.
  const std::vector<std::shared_ptr<IScreenPresenter>>& ActiveScreens() const {
    return activeScreens_;
  }

  void Tick() override {}
  void Initialize() override {}
  void Dispose() override;

 protected:
  platform::Task<std::shared_ptr<IScreenPresenter>> TryGetScreen(
      const PresenterClass& cls) override;
  void PlaceForOpen(IScreenPresenter& presenter) override;

 private:
  struct Pending {
    std::uint64_t id;
    platform::Task<std::shared_ptr<IScreenPresenter>> creation;
  };

  platform::Task<std::shared_ptr<IScreenPresenter>> InstantiateScreen(const PresenterClass& cls);
  void OnShowScreen(const ScreenShowSignal& signal);
  void OnCloseScreen(const ScreenCloseSignal& signal);
  void OnManualInitScreen(const ManualInitScreenSignal& signal);
  void OnDestroyScreen(const ScreenSelfDestroyedSignal& signal);
  void OnPopupBlurBgShowed();
  // One of the canvas's roots; null without a canvas.
  platform::Transform* CanvasRoot(platform::Transform* (screenflow::RootUICanvas::*root)() const);
  // The overlay root for overlay popups, the show root for the rest.
  platform::Transform* RootOf(const IScreenPresenter& presenter);
  void Remove(const IScreenPresenter& presenter);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::ILogService> logger_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::vector<std::shared_ptr<IScreenPresenter>> activeScreens_;
  std::unordered_map<const PresenterClass*, std::shared_ptr<IScreenPresenter>>
      typeToLoadedScreenPresenter_;
  std::unordered_map<const PresenterClass*, Pending> typeToPendingScreen_;
  std::uint64_t nextCreation_ = 0;
  Current currentActiveScreen_;
  platform::Ref<screenflow::RootUICanvas> rootUICanvas_;
  std::shared_ptr<IScreenPresenter> previousActiveScreen_;
};

}  // namespace screenflow
