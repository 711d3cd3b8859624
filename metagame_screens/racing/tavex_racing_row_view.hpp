/*
 * Declares the row component that links one racer's data to its widgets. The popup presenter calls
 * InitView with the racer and a chest action, moves the bar and the score text itself during the
 * animation, and calls CheckStatus once the scores are updated.
 */
#pragma once

#include <functional>
#include <memory>

#include "metagame_screens/racing/tavex_event_racing_data_controller.hpp"
#include "metagame_screens/racing/tavex_racing_player_data.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/animation/animator.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"

namespace metagame_screens {

// One racer's row of the racing popup: name, flag, score and bar; the player's row carries the
// chest, which shakes once the race is won.
class TavexRacingRowView : public platform::Component {
 public:
  // Must run before InitView and CheckStatus, since both use racing_ without a null test.
  void Awake() override;
  void OnDestroy() override;
  // Can be called again on the same row; the new chest action takes the place of the old one.
  virtual void InitView(const TavexRacingPlayerData& racer, int index,
                        std::function<void()> chestAction);
  virtual void CheckStatus();
  bool IsPlayer() const { return isPlayer_; }

  platform::Ref<platform::ui::Text> nameText;
  platform::Ref<platform::ui::Text> scoreText;
  // The row's own methods leave the bar alone; the popup presenter sets and animates it.
  platform::Ref<platform::ui::Slider> progressSlider;
  platform::Ref<platform::GameObject> yourIcon;
  platform::Ref<platform::ui::Image> flagImage;
  platform::Ref<platform::ui::Button> buttonChest;
  // Enabled only for the player's row, and only while the balance has reached the maximum score.
  platform::Ref<platform::media::Animator> animatorButtonChest;

 protected:
  std::shared_ptr<TavexEventRacingDataController> racing_;

 private:
  // False until InitView has run, so a row not yet set up counts as an opponent's.
  bool isPlayer_ = false;
};
REFLECT(TavexRacingRowView, nameText, scoreText, progressSlider, yourIcon, flagImage, buttonChest,
        animatorButtonChest);

}  // namespace metagame_screens
