/*
 * Drives the life of screens and popups: requests create and cache presenters, while signals from
 * the bus maintain the stack of open ones. OpenScreen goes through TryGetScreen, GetScreen and,
 * for a class not yet cached, InstantiateScreen, then starts the presenter's opening; OnShowScreen
 * and OnCloseScreen change the stack when the show and close signals arrive. The last element of
 * the stack is the top, and the current and previous presenters are tracked beside it. The
 * coroutines call shared_from_this, so the manager must itself be owned by a shared pointer.
 */
#include "screenflow/screens/screen_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/assets/prefab_sequences.hpp"
#include "framework/di/di_extensions.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "screenflow/signals/popup_blur_bg_showed_signal.hpp"
#include "screenflow/signals/start_loading_new_scene_signal.hpp"
#include "screenflow/views/i_screen_view.hpp"

namespace screenflow {
namespace {

// A presenter without a class record counts as a plain screen: it goes under the show root and
// hides the one beneath it.
bool CheckScreenIsPopup(const IScreenPresenter& presenter) {
  return presenter.Class() != nullptr && presenter.Class()->isPopup;
}

bool CheckPopupIsOverlay(const IScreenPresenter& presenter) {
  return CheckScreenIsPopup(presenter) && presenter.Class()->isOverlay;
}

}  // namespace

ScreenManager::ScreenManager(std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<framework::ILogService> logger,
                             std::shared_ptr<framework::IGameAssets> gameAssets)
    : signalBus_(std::move(signalBus)),
      logger_(std::move(logger)),
      gameAssets_(std::move(gameAssets)) {
  // The bus is given a raw pointer to this object, so each subscription here needs its matching
  // Unsubscribe in Dispose before the manager goes away.
  signalBus_->Subscribe<StartLoadingNewSceneSignal>(this, &ScreenManager::CleanUpAllScreen);
  signalBus_->Subscribe<ScreenShowSignal>(this, &ScreenManager::OnShowScreen);
  signalBus_->Subscribe<ScreenCloseSignal>(this, &ScreenManager::OnCloseScreen);
  signalBus_->Subscribe<ManualInitScreenSignal>(this, &ScreenManager::OnManualInitScreen);
  signalBus_->Subscribe<ScreenSelfDestroyedSignal>(this, &ScreenManager::OnDestroyScreen);
  signalBus_->Subscribe<PopupBlurBgShowedSignal>(this, &ScreenManager::OnPopupBlurBgShowed);
}

void ScreenManager::Dispose() {
  signalBus_->Unsubscribe<StartLoadingNewSceneSignal>(this, &ScreenManager::CleanUpAllScreen);
  signalBus_->Unsubscribe<ScreenShowSignal>(this, &ScreenManager::OnShowScreen);
  signalBus_->Unsubscribe<ScreenCloseSignal>(this, &ScreenManager::OnCloseScreen);
  signalBus_->Unsubscribe<ManualInitScreenSignal>(this, &ScreenManager::OnManualInitScreen);
  signalBus_->Unsubscribe<ScreenSelfDestroyedSignal>(this, &ScreenManager::OnDestroyScreen);
  signalBus_->Unsubscribe<PopupBlurBgShowedSignal>(this, &ScreenManager::OnPopupBlurBgShowed);
  // Let the presenters go, so none outlives the run bound to its view.
  activeScreens_.clear();
  typeToLoadedScreenPresenter_.clear();
  typeToPendingScreen_.clear();
  previousActiveScreen_ = nullptr;
  // Reset last, so a listener to this property finds the stack and the cache already empty.
  currentActiveScreen_.SetValue(nullptr);
}

RootUICanvas* ScreenManager::RootUICanvas() {
  // The search is repeated on each call while the reference is empty, so a canvas that appears
  // later is still found. Without a current engine the result is null.
  if (!rootUICanvas_) {
    if (platform::Engine* engine = platform::Engine::TryCurrent()) {
      rootUICanvas_ = engine->FindObjectOfType<screenflow::RootUICanvas>();
    }
  }
  return rootUICanvas_.Get();
}

// Taking the getter as a member pointer lets the three root accessors share one null check.
platform::Transform* ScreenManager::CanvasRoot(
    platform::Transform* (screenflow::RootUICanvas::*root)() const) {
  screenflow::RootUICanvas* canvas = RootUICanvas();
  return canvas == nullptr ? nullptr : (canvas->*root)();
}

platform::Transform* ScreenManager::CurrentRootScreen() {
  return CanvasRoot(&screenflow::RootUICanvas::RootUIShowTransform);
}

platform::Transform* ScreenManager::CurrentHiddenRoot() {
  return CanvasRoot(&screenflow::RootUICanvas::RootUIClosedTransform);
}

platform::Transform* ScreenManager::CurrentOverlayRoot() {
  return CanvasRoot(&screenflow::RootUICanvas::RootUIOverlayTransform);
}

platform::Transform* ScreenManager::RootOf(const IScreenPresenter& presenter) {
  return CheckPopupIsOverlay(presenter) ? CurrentOverlayRoot() : CurrentRootScreen();
}

// Looks in the cache alone: a class whose creation is still running gives null, and no load is
// started.
std::shared_ptr<IScreenPresenter> ScreenManager::LoadedScreen(const PresenterClass& cls) const {
  const auto it = typeToLoadedScreenPresenter_.find(&cls);
  return it == typeToLoadedScreenPresenter_.end() ? nullptr : it->second;
}

platform::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::GetScreen(
    const PresenterClass& cls) {
  if (auto cached = typeToLoadedScreenPresenter_.find(&cls);
      cached != typeToLoadedScreenPresenter_.end()) {
    co_return cached->second;
  }
  // Keeps the manager alive while this coroutine is suspended; the members are used again after
  // the await.
  const auto self = shared_from_this();
  auto pending = typeToPendingScreen_.find(&cls);
  if (pending == typeToPendingScreen_.end()) {
    // The id tells this creation from a later one of the same class. Say two requests wait on
    // creation 1 and it fails: the first to resume erases the entry, and a retry may store
    // creation 2 before the second resumes. That one holds id 1, sees 2 and leaves the new entry
    // alone.
    const std::uint64_t id = ++nextCreation_;
    pending = typeToPendingScreen_.emplace(&cls, Pending{id, InstantiateScreen(cls)}).first;
  }
  const std::uint64_t id = pending->second.id;
  // Copied out of the map, because another waiter or Dispose may erase the entry during the await.
  platform::Task<std::shared_ptr<IScreenPresenter>> creation = pending->second.creation;
  std::shared_ptr<IScreenPresenter> presenter;
  std::exception_ptr failure;
  try {
    presenter = co_await creation;
  } catch (...) {
    // Held back instead of thrown at once, so that the pending entry is removed first; otherwise
    // later requests would keep joining the failed creation.
    failure = std::current_exception();
  }
  // Success or failure, the creation is over: a failed one is tried again by the next request.
  if (auto it = typeToPendingScreen_.find(&cls);
      it != typeToPendingScreen_.end() && it->second.id == id) {
    typeToPendingScreen_.erase(it);
  }
  if (failure) std::rethrow_exception(failure);
  co_return presenter;
}

platform::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::InstantiateScreen(
    const PresenterClass& cls) {
  const auto self = shared_from_this();
  auto container = framework::DIExtensions::GetCurrentContainer();
  // Until the cache entry is written at the end, only this coroutine's local pointer holds the
  // presenter here, so an exception on the way leaves no half-built presenter in the cache.
  std::shared_ptr<IScreenPresenter> presenter = cls.create(*container);
  const std::string key(cls.addressableScreenPath);
  platform::storage::AssetHandle loading =
      gameAssets_->LoadAssetAsync<platform::Prefab>(key, true, "");
  const platform::storage::AssetHandle handle = co_await loading;
  if (!handle.Succeeded()) {
    gameAssets_->ReleaseAsset(key);  // a failed load is not kept: the next request loads again
    throw std::runtime_error(fmt::format("The view \"{}\" of {} could not be loaded: {}", key,
                                         cls.name, handle.Error()));
  }
  const std::shared_ptr<platform::Prefab> prefab = handle.Result<platform::Prefab>();
  // Loaded before the copy is made, because the callback given to Instantiate assigns the
  // sequences synchronously and cannot wait for a load.
  const framework::PrefabSequences sequences =
      co_await framework::PrefabSequences::Load(*gameAssets_, prefab->Root());
  // Looked up after both awaits, so the view goes under the canvas that is there now, not one seen
  // before the suspension.
  platform::Transform* root = RootOf(*presenter);
  if (root == nullptr) {
    throw std::logic_error(
        fmt::format("There is no active RootUICanvas to place the view \"{}\" under", key));
  }
  platform::GameObject& copy =
      platform::Instantiate(prefab->Root(), root, false, [&sequences](platform::Component& c) {
        sequences.Assign(c);  // the view's transitions find their sequences when they wake
      });
  // A prefab without an IScreenView skips SetView, which leaves the transform null; the next check
  // thus covers both a missing view and one the presenter could not use.
  if (auto* view = copy.GetComponent<IScreenView>()) presenter->SetView(view);
  if (presenter->CurrentTransform() == nullptr) {
    // The copy already sits under a root, so it is destroyed before the throw or it would stay in
    // the scene with no presenter.
    platform::Destroy(&copy);
    throw std::runtime_error(
        fmt::format("The view \"{}\" has no usable view for {}", key, cls.name));
  }
  typeToLoadedScreenPresenter_[&cls] = presenter;
  co_return presenter;
}

platform::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::TryGetScreen(
    const PresenterClass& cls) {
  const auto self = shared_from_this();
  std::shared_ptr<IScreenPresenter> presenter;
  // Turns a failed creation into a log entry and a null result, so callers test the pointer
  // instead of catching. Exceptions not derived from std::exception still pass through.
  try {
    presenter = co_await GetScreen(cls);
  } catch (const std::exception& error) {
    platform::Console::LogException(error);
  }
  if (!presenter) {
    platform::Console::LogError(fmt::format("The {} screen does not exist", cls.name));
  }
  co_return presenter;
}

platform::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::OpenScreen(
    const PresenterClass& cls) {
  const auto self = shared_from_this();
  std::shared_ptr<IScreenPresenter> presenter = co_await TryGetScreen(cls);
  if (!presenter) co_return nullptr;
  // Only creation failures become null; an exception from the opening itself reaches the caller.
  co_await presenter->OpenViewAsync();
  co_return presenter;
}

void ScreenManager::PlaceForOpen(IScreenPresenter& presenter) {
  platform::Transform* root = RootOf(presenter);
  platform::Transform* view = presenter.CurrentTransform();
  // Moving an open view to the end of its root would draw it over (and take the touches of)
  // the popups above it.
  if (view != nullptr && root != nullptr && view->Parent() == root) return;
  presenter.SetViewParent(root);
}

void ScreenManager::OnShowScreen(const ScreenShowSignal& signal) {
  // A local owner keeps the presenter alive even if a listener called below empties the stack or
  // the cache.
  const std::shared_ptr<IScreenPresenter> presenter = signal.ScreenPresenter;
  if (!presenter) return;
  const std::shared_ptr<IScreenPresenter> previous = currentActiveScreen_.Value();
  previousActiveScreen_ = previous;
  presenter->SetViewParent(RootOf(*presenter));
  // Removing before pushing keeps a presenter on the stack at most once: with A, B, C from the
  // bottom, showing A again gives B, C, A.
  Remove(*presenter);
  activeScreens_.push_back(presenter);
  // Announced once the stack holds it: a listener may close it at once, and that close must find
  // it on top. Closed so, it no longer covers the one beneath.
  currentActiveScreen_.SetValue(presenter);
  if (activeScreens_.empty() || activeScreens_.back() != presenter) return;
  if (!previous || previous == presenter) return;
  if (presenter->IsClosePrevious()) {
    // The new presenter is already on top, so a close signal for the previous one takes the
    // removal branch of OnCloseScreen and reopens nothing.
    previous->CloseViewAsync().Forget();
    // Forgotten so that OnPopupBlurBgShowed does not hide a view that is already closing.
    previousActiveScreen_ = nullptr;
    return;
  }
  previous->OnOverlap();
  // Under a popup the previous view stays visible here; OnPopupBlurBgShowed may hide it later.
  if (!CheckScreenIsPopup(*presenter)) previous->HideView();
}

void ScreenManager::OnCloseScreen(const ScreenCloseSignal& signal) {
  const std::shared_ptr<IScreenPresenter> presenter = signal.ScreenPresenter;
  if (!activeScreens_.empty() && activeScreens_.back() == presenter) {
    // Cleared before the one beneath is shown, so OnShowScreen sees no previous presenter and does
    // not overlap, hide or close the one now leaving.
    currentActiveScreen_.SetValue(nullptr);
    activeScreens_.pop_back();
    if (!activeScreens_.empty()) {
      const std::shared_ptr<IScreenPresenter> next = activeScreens_.back();
      // With A hidden under screen B, closing B opens A again; with A still open under a popup,
      // closing the popup goes straight to OnShowScreen.
      if (next->ScreenStatus() != ScreenStatus::Opened) {
        next->OpenViewAsync().Forget();
      } else {
        OnShowScreen(ScreenShowSignal{next});
      }
    }
  } else if (presenter) {
    // Closed from below the top: it just leaves the stack, and the current presenter stays as it
    // is.
    Remove(*presenter);
  }
  if (presenter) presenter->SetViewParent(CurrentHiddenRoot());
}

// Adopts a view already placed in the scene instead of loading one. The object is searched for
// under the show root by the asset key, so its name or path there must match that key. The stack
// is not touched.
void ScreenManager::OnManualInitScreen(const ManualInitScreenSignal& signal) {
  const std::shared_ptr<IScreenPresenter>& presenter = signal.ScreenPresenter;
  if (!presenter || presenter->Class() == nullptr) return;
  const PresenterClass& cls = *presenter->Class();
  if (typeToLoadedScreenPresenter_.contains(&cls)) return;
  const std::string key(cls.addressableScreenPath);
  platform::Transform* root = CurrentRootScreen();
  platform::Transform* placed = root == nullptr ? nullptr : root->Find(key);
  if (placed == nullptr) {
    // Left uncached: a later open loads the view by its key instead.
    logger_->Error("The " + key + " object may be not instantiated in the RootUICanvas!!!");
    return;
  }
  presenter->SetView(placed->GetGameObject().GetComponent<IScreenView>());
  if (presenter->CurrentTransform() == nullptr) return;  // reported by SetView
  typeToLoadedScreenPresenter_[&cls] = presenter;
  if (signal.IncludingBindData) presenter->BindData().Forget();
}

void ScreenManager::OnDestroyScreen(const ScreenSelfDestroyedSignal& signal) {
  const std::shared_ptr<IScreenPresenter>& presenter = signal.ScreenPresenter;
  if (!presenter) return;
  if (previousActiveScreen_ == presenter) previousActiveScreen_ = nullptr;
  if (presenter->Class() != nullptr) {
    auto cached = typeToLoadedScreenPresenter_.find(presenter->Class());
    // Only this presenter's entry: a newer one of its class stays.
    if (cached != typeToLoadedScreenPresenter_.end() && cached->second == presenter) {
      typeToLoadedScreenPresenter_.erase(cached);
    }
  }
  Remove(*presenter);
}

// Acts on the presenter that was current when the latest one was shown; the status check avoids
// hiding it twice.
void ScreenManager::OnPopupBlurBgShowed() {
  if (previousActiveScreen_ && previousActiveScreen_->ScreenStatus() != ScreenStatus::Hide) {
    previousActiveScreen_->HideView();
  }
}

platform::Task<> ScreenManager::CloseCurrentScreen() {
  if (activeScreens_.empty()) return platform::CompletedTask();
  // The stack is left alone here; OnCloseScreen pops the presenter when its close signal arrives.
  return activeScreens_.back()->CloseViewAsync();
}

void ScreenManager::CloseAllScreen() {
  // The stack is emptied before any closing starts, so close signals find no top presenter and
  // cannot reopen the ones beneath. The local copy keeps the presenters alive during the loop.
  const std::vector<std::shared_ptr<IScreenPresenter>> screens = std::exchange(activeScreens_, {});
  for (const auto& presenter : screens) presenter->CloseViewAsync().Forget();
  currentActiveScreen_.SetValue(nullptr);
  previousActiveScreen_ = nullptr;
}

platform::Task<> ScreenManager::CloseAllScreenAsync() {
  const std::vector<std::shared_ptr<IScreenPresenter>> screens = std::exchange(activeScreens_, {});
  std::vector<platform::Task<>> closing;
  closing.reserve(screens.size());
  // Every closing is started before any is awaited, so they overlap in time. The current presenter
  // is cleared right away, not when the returned task finishes.
  for (const auto& presenter : screens) closing.push_back(presenter->CloseViewAsync());
  currentActiveScreen_.SetValue(nullptr);
  previousActiveScreen_ = nullptr;
  return platform::WhenAll(std::move(closing));
}

// Runs when a new scene starts loading. Views are not closed and play no closing; the manager just
// drops its presenters, so the next request for a class creates a new one.
void ScreenManager::CleanUpAllScreen() {
  activeScreens_.clear();
  currentActiveScreen_.SetValue(nullptr);
  previousActiveScreen_ = nullptr;
  // Closed and hidden presenters were disposed when they closed or hid.
  const auto cached = std::exchange(typeToLoadedScreenPresenter_, {});
  for (const auto& [cls, presenter] : cached) {
    if (presenter->ScreenStatus() == ScreenStatus::Opened) presenter->DisposeBinding();
  }
}

// Matches by address and does nothing when the presenter is not on the stack, so callers need not
// check first.
void ScreenManager::Remove(const IScreenPresenter& presenter) {
  std::erase_if(activeScreens_, [&](const auto& p) { return p.get() == &presenter; });
}

}  // namespace screenflow
