#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/pools/object_pool_manager.hpp"
#include "game/utilities/dialog_content_converter.hpp"
#include "game_screens/overlay/dialog_view.hpp"
#include "game_screens/overlay/i_dialog_system.hpp"
#include "game_screens/overlay/root_overlay_ui.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::overlay {

// Bubbles come from the pool under "DialogView". A show or hide that arrives while an earlier
// show of the same character is still spawning wins: the late bubble goes straight back to the
// pool, so every bubble on screen has its entry and can be hidden.
class DialogSystem final : public IDialogSystem {
 public:
  using Dependencies =
      platform::di::Deps<framework::ObjectPoolManager, game::DialogContentConverter, RootOverlayUI>;
  using Interfaces = platform::di::Types<IDialogSystem>;

  static constexpr std::string_view DialogViewId = "DialogView";

  DialogSystem(std::shared_ptr<framework::ObjectPoolManager> objectPoolManager,
               std::shared_ptr<game::DialogContentConverter> dialogContentConverter,
               std::shared_ptr<RootOverlayUI> rootOverlayUI);

  void ShowDialog(const std::string& characterId, const std::string& characterName,
                  const std::string& content, platform::GameObject* dialogPosition,
                  bool showMarker) override;
  void HideDialog(const std::string& characterId) override;
  void HideAllDialog() override;

 private:
  platform::Task<> Show(std::string characterId, std::string characterName, std::string content,
                        platform::Ref<platform::GameObject> dialogPosition, bool showMarker,
                        std::uint64_t request);

  std::shared_ptr<framework::ObjectPoolManager> objectPoolManager_;
  std::shared_ptr<game::DialogContentConverter> dialogContentConverter_;
  std::shared_ptr<RootOverlayUI> rootOverlayUI_;
  std::map<std::string, platform::Ref<DialogView>, std::less<>> characterToDialogView_;
  // The latest show of each character still spawning.
  std::map<std::string, std::uint64_t, std::less<>> pendingShow_;
  std::uint64_t nextRequest_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game_screens::overlay
