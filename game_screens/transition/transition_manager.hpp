#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "framework/assets/i_game_assets.hpp"
#include "game_screens/overlay/root_overlay_ui.hpp"
#include "game_screens/transition/i_transition_manager.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::transition {

// Keeps one presenter and one view per kind for the whole run, made on first show (two first
// shows of a kind share one creation; a failed one is tried again by the next show) and placed on
// the overlay's transition layer. Shows and hides never overlap on screen: a show waits for a show
// under way and hides the current transition first; a hide waits until the current transition has
// finished showing, and a hide under way is joined rather than started again.
class TransitionManager final : public ITransitionManager,
                                public std::enable_shared_from_this<TransitionManager> {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets, overlay::RootOverlayUI>;
  using Interfaces = platform::di::Types<ITransitionManager>;

  TransitionManager(std::shared_ptr<framework::IGameAssets> gameAssets,
                    std::shared_ptr<overlay::RootOverlayUI> rootOverlayUI);

  platform::Task<> HideTransition() override;
  using ITransitionManager::ShowTransition;

 protected:
  platform::Task<> ShowTransition(const TransitionPresenterClass& kind,
                                  OpenWithModel openWithModel) override;

 private:
  using PresenterTask = platform::Task<std::shared_ptr<ITransitionPresenter>>;

  PresenterTask OnOpenView(const TransitionPresenterClass& kind);
  PresenterTask GetPresenter(const TransitionPresenterClass& kind);
  PresenterTask CreatePresenter(const TransitionPresenterClass& kind);
  platform::Task<> Present(std::shared_ptr<ITransitionPresenter> presenter,
                           const TransitionPresenterClass& kind, OpenWithModel openWithModel);
  platform::Task<> Conceal(std::shared_ptr<ITransitionPresenter> presenter);
  // Waits for the task, whatever its outcome.
  static platform::Task<> Settle(platform::Task<> task);

  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<overlay::RootOverlayUI> rootOverlayUI_;
  std::shared_ptr<ITransitionPresenter> currentTransition_;
  const TransitionPresenterClass* currentKind_ = nullptr;
  std::map<const TransitionPresenterClass*, std::shared_ptr<ITransitionPresenter>> typeToPresenter_;
  std::map<const TransitionPresenterClass*, PresenterTask> pendingCreation_;
  std::optional<platform::Task<>> showing_;
  std::optional<platform::Task<>> hiding_;
  std::uint64_t showingId_ = 0;
  std::uint64_t hidingId_ = 0;
};

}  // namespace game_screens::transition
