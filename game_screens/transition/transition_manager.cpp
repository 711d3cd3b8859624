/*
 * Runs the shows and hides of full-screen covers. A show waits for one under way, hides the
 * current cover, gets the kind's presenter, opens it, then plays the intro and the settle delay.
 * showing_ and hiding_ hold the task under way so that other calls can wait for it. Presenters are
 * cached by kind and built from a loaded prefab on first use. The coroutines take a shared_ptr to
 * the manager to keep it alive while suspended, so a shared_ptr must own it.
 */
#include "game_screens/transition/transition_manager.hpp"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/assets/prefab_sequences.hpp"
#include "framework/di/di_extensions.hpp"
#include "game_screens/transition/i_transition_view.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"

namespace game_screens::transition {

TransitionManager::TransitionManager(std::shared_ptr<framework::IGameAssets> gameAssets,
                                     std::shared_ptr<overlay::RootOverlayUI> rootOverlayUI)
    : gameAssets_(std::move(gameAssets)), rootOverlayUI_(std::move(rootOverlayUI)) {}

// Swallowing the exception keeps a failure with the caller that started the task and away from
// calls that merely queue behind it.
platform::Task<> TransitionManager::Settle(platform::Task<> task) {
  try {
    co_await task;
  } catch (...) {
  }
}

platform::Task<> TransitionManager::ShowTransition(const TransitionPresenterClass& kind,
                                                   OpenWithModel openWithModel) {
  const auto self = shared_from_this();
  while (showing_) co_await Settle(*showing_);
  std::shared_ptr<ITransitionPresenter> presenter = co_await OnOpenView(kind);
  // The id tells whether showing_ still belongs to this call. If show 1 ends after show 2 has
  // taken its id, showingId_ is 2, so show 1 leaves showing_ alone.
  const std::uint64_t id = ++showingId_;
  platform::Task<> show = Present(presenter, kind, std::move(openWithModel));
  if (!show.IsCompleted()) showing_ = show;
  try {
    co_await show;
  } catch (...) {
    // A failed show has to clear this too, or later shows would stay in the wait loop above.
    if (showingId_ == id) showing_.reset();
    throw;
  }
  if (showingId_ == id) showing_.reset();
}

TransitionManager::PresenterTask TransitionManager::OnOpenView(
    const TransitionPresenterClass& kind) {
  const auto self = shared_from_this();
  if (currentTransition_) co_await HideTransition();
  std::shared_ptr<ITransitionPresenter> presenter = co_await GetPresenter(kind);
  presenter->SetViewParent(rootOverlayUI_->TransitionRect());
  // Set before the view opens and plays its intro, so a hide requested meanwhile finds a
  // transition to hide.
  currentTransition_ = presenter;
  // Only the address is kept, here and as a map key, so a kind needs one TransitionPresenterClass
  // object that outlives its use here.
  currentKind_ = &kind;
  co_await presenter->OpenView();
  co_return presenter;
}

platform::Task<> TransitionManager::Present(std::shared_ptr<ITransitionPresenter> presenter,
                                            const TransitionPresenterClass& kind,
                                            OpenWithModel openWithModel) {
  const auto self = shared_from_this();
  // A kind with a model is opened twice: plainly in OnOpenView, then here with the model, which
  // must be bound before the intro.
  if (openWithModel) co_await openWithModel(*presenter);
  co_await presenter->ShowView();
  co_await presenter->WaitToShowCompleted();
  platform::Console::Log(fmt::format("Show Transition: {0}", kind.name));
}

platform::Task<> TransitionManager::HideTransition() {
  const auto self = shared_from_this();
  // A second hide joins the first and returns normally even if the first fails.
  if (hiding_) {
    co_await Settle(*hiding_);
    co_return;
  }
  if (!currentTransition_) co_return;
  // A cover still playing its intro would refuse the outro and stay up: let it finish first.
  if (showing_) co_await Settle(*showing_);
  // Waiting for the show suspended this call, so another hide may have started or finished
  // meanwhile; both conditions are checked again.
  if (hiding_) {
    co_await Settle(*hiding_);
    co_return;
  }
  if (!currentTransition_) co_return;
  const std::uint64_t id = ++hidingId_;
  platform::Task<> hide = Conceal(currentTransition_);
  if (!hide.IsCompleted()) hiding_ = hide;
  try {
    co_await hide;
  } catch (...) {
    if (hidingId_ == id) hiding_.reset();
    throw;
  }
  if (hidingId_ == id) hiding_.reset();
}

platform::Task<> TransitionManager::Conceal(std::shared_ptr<ITransitionPresenter> presenter) {
  const auto self = shared_from_this();
  // Read before the waits, as currentKind_ may change while this task is suspended.
  const TransitionPresenterClass* kind = currentKind_;
  co_await presenter->WaitToHide();
  co_await presenter->HideView();
  platform::Console::Log(fmt::format("Hide Transition: {0}", kind->name));
  // Reached only after the outro; if a step above throws, the cover stays current and a later hide
  // can try again.
  if (currentTransition_ == presenter) {
    currentTransition_ = nullptr;
    currentKind_ = nullptr;
  }
}

TransitionManager::PresenterTask TransitionManager::GetPresenter(
    const TransitionPresenterClass& kind) {
  const auto self = shared_from_this();
  if (auto it = typeToPresenter_.find(&kind); it != typeToPresenter_.end()) co_return it->second;
  auto pending = pendingCreation_.find(&kind);
  if (pending == pendingCreation_.end()) {
    pending = pendingCreation_.emplace(&kind, CreatePresenter(kind)).first;
  }
  // Copied out because whichever caller resumes first erases the map entry.
  PresenterTask creation = pending->second;
  try {
    std::shared_ptr<ITransitionPresenter> presenter = co_await creation;
    pendingCreation_.erase(&kind);
    co_return presenter;
  } catch (...) {
    pendingCreation_.erase(&kind);  // the next show tries again
    throw;
  }
}

TransitionManager::PresenterTask TransitionManager::CreatePresenter(
    const TransitionPresenterClass& kind) {
  const auto self = shared_from_this();
  std::shared_ptr<ITransitionPresenter> presenter =
      kind.create(*framework::DIExtensions::GetCurrentContainer());
  const std::string key(kind.addressableId);
  platform::storage::AssetHandle loading =
      gameAssets_->LoadAssetAsync<platform::Prefab>(key, true, "");
  const platform::storage::AssetHandle handle = co_await loading;
  if (!handle.Succeeded()) {
    gameAssets_->ReleaseAsset(key);
    throw std::runtime_error(
        fmt::format("The transition view \"{}\" could not be loaded: {}", key, handle.Error()));
  }
  const std::shared_ptr<platform::Prefab> prefab = handle.Result<platform::Prefab>();
  // Loaded before the copy is made, because the callback below runs synchronously and can't await
  // a load.
  const framework::PrefabSequences sequences =
      co_await framework::PrefabSequences::Load(*gameAssets_, prefab->Root());
  platform::GameObject& copy =
      platform::Instantiate(prefab->Root(), nullptr, false,
                            [&sequences](platform::Component& c) { sequences.Assign(c); });
  // A view of another class makes SetView throw, so the kind never reaches the cache below.
  presenter->SetView(copy.GetComponent<ITransitionView>());
  typeToPresenter_.emplace(&kind, presenter);
  co_return presenter;
}

}  // namespace game_screens::transition
