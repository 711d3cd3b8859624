/*
 * Shows speech bubbles taken from an object pool, with one registered bubble per character.
 * ShowDialog removes the previous bubble, takes a new request number and starts the Show
 * coroutine, which waits for the pool and then fills, registers and places the bubble.
 * pendingShow_ holds the request still awaited for a character and characterToDialogView_ the
 * bubbles on screen. Hiding clears both, so a coroutine that resumes afterwards finds its request
 * gone and recycles its bubble.
 */
#include "game_screens/overlay/dialog_system.hpp"

#include <utility>

namespace game_screens::overlay {

DialogSystem::DialogSystem(std::shared_ptr<framework::ObjectPoolManager> objectPoolManager,
                           std::shared_ptr<game::DialogContentConverter> dialogContentConverter,
                           std::shared_ptr<RootOverlayUI> rootOverlayUI)
    : objectPoolManager_(std::move(objectPoolManager)),
      dialogContentConverter_(std::move(dialogContentConverter)),
      rootOverlayUI_(std::move(rootOverlayUI)) {}

void DialogSystem::ShowDialog(const std::string& characterId, const std::string& characterName,
                              const std::string& content, platform::GameObject* dialogPosition,
                              bool showMarker) {
  HideDialog(characterId);
  const std::uint64_t request = ++nextRequest_;
  pendingShow_[characterId] = request;
  Show(characterId, characterName, content, dialogPosition, showMarker, request).Forget();
}

// Strings are taken by value because the caller's references may be gone when the spawn finishes.
platform::Task<> DialogSystem::Show(std::string characterId, std::string characterName,
                                    std::string content,
                                    platform::Ref<platform::GameObject> dialogPosition,
                                    bool showMarker, std::uint64_t request) {
  // These locals live in the coroutine frame and can outlast the system: after the await no member
  // may be touched until alive has been checked, and the pool copy can still take the bubble back.
  const std::weak_ptr<bool> alive = alive_;
  const std::shared_ptr<framework::ObjectPoolManager> pool = objectPoolManager_;
  platform::Ref<DialogView> view = co_await pool->Spawn<DialogView>(std::string(DialogViewId));
  if (alive.expired()) {
    if (view) pool->Recycle(view.Get());
    co_return;
  }
  const auto pending = pendingShow_.find(characterId);
  // If requests 1 and 2 for one character are both spawning, the first to resume as 1 finds 2 here
  // and leaves that entry alone.
  const bool current = pending != pendingShow_.end() && pending->second == request;
  if (!current || !view) {
    if (view) pool->Recycle(view.Get());
    co_return;
  }
  pendingShow_.erase(pending);
  view->GetTransform().SetParent(rootOverlayUI_->DialogRect(), false);
  view->BindDialog(std::move(characterName), dialogContentConverter_->FormatDialog(content));
  characterToDialogView_.insert_or_assign(characterId, view);
  // A null anchor places the bubble for the world origin.
  view->SetPositionFromWorld(
      dialogPosition ? dialogPosition->GetTransform().Position() : platform::Vector3{}, showMarker);
}

void DialogSystem::HideDialog(const std::string& characterId) {
  // Cancels a show still spawning, even with no bubble on screen yet.
  pendingShow_.erase(characterId);
  const auto it = characterToDialogView_.find(characterId);
  if (it == characterToDialogView_.end()) return;
  if (it->second) objectPoolManager_->Recycle(it->second.Get());
  characterToDialogView_.erase(it);
}

void DialogSystem::HideAllDialog() {
  pendingShow_.clear();
  for (auto& [id, view] : characterToDialogView_) {
    if (view) objectPoolManager_->Recycle(view.Get());
  }
  characterToDialogView_.clear();
}

}  // namespace game_screens::overlay
