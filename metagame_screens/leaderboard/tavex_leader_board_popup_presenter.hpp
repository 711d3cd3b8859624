#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame/ui/tavex_sound_services.hpp"
#include "metagame_screens/leaderboard/tavex_leaderboard_popup_view.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/random.hpp"
#include "platform/core/task.hpp"
#include "platform/device/name_generator.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/tween.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

// A simulated world ranking: the rank follows the current level on a fixed curve, the other
// rows get random names and flags; the player's row lifts, counts the places gained while the
// list scrolls to its new rank, settles, and the popup closes itself about 7 s after the list is
// filled. Closing it early stops everything at once.
class TavexLeaderBoardPopupPresenter
    : public metagame::TavexBasePopupPresenter<TavexLeaderboardPopupView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexLeaderboardPopupView",
                                                              /*isEnableBlur=*/false,
                                                              /*isCloseWhenTapOutside=*/true,
                                                              /*isOverlay=*/false};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         metagame::TavexLevelDataController, metagame::TavexSoundServices,
                         platform::device::INameGenerator, platform::IRandom>;

  static constexpr float LiftTime = 1;
  static constexpr int SpareRows = 4;
  static constexpr int ScrollTime = 3;

  TavexLeaderBoardPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                 std::shared_ptr<framework::ILogService> logger,
                                 std::shared_ptr<metagame::TavexLevelDataController> levels,
                                 std::shared_ptr<metagame::TavexSoundServices> sounds,
                                 std::shared_ptr<platform::device::INameGenerator> names,
                                 std::shared_ptr<platform::IRandom> random);

  platform::Task<> BindData() override;
  void Dispose() override;

  // Truncated toward zero; a level below 0 counts as 0 (the curve has no value there).
  int GetRankWithLevel(int level) const;
  std::string GetBetterThanText(int rank) const;
  // The player's animated row, while the animation runs.
  TavexLeaderboardItemView* YourClone() const;

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> PlayAnimation();
  void StopAnimation();

  std::shared_ptr<metagame::TavexLevelDataController> levels_;
  std::shared_ptr<metagame::TavexSoundServices> sounds_;
  std::shared_ptr<platform::device::INameGenerator> names_;
  std::shared_ptr<platform::IRandom> random_;
  platform::Ref<platform::GameObject> yourClone;
  std::optional<platform::CancellationTokenSource> animationCancelTokenSource;
  std::vector<platform::tween::Tween> animationTweenList;
};

}  // namespace metagame_screens
