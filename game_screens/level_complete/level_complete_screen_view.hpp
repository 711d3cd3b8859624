/*
 * Holds the controls and pictures of the level-complete screen as public fields, which code
 * outside the view reads and drives. The view itself only animates its highlight; payment, ads and
 * the choice of pictures are not decided here. The reflection list at the end names the same
 * fields.
 */
#pragma once

#include <memory>

#include "game_screens/level_complete/pendulum_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace game_screens::level_complete {

// The end of a cutscene level: the outcome's emblem and caption, the meter it raised, the
// pendulum over the reward segments and Claim, Close and Replay. Its highlight turns one degree
// a frame while the view is active.
class LevelCompleteScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Image> imgCharacteristic;
  platform::Ref<platform::ui::Image> imgTextCharacteristic;
  platform::Ref<platform::ui::Text> txtReward;
  // Shows at most a full meter: a stored value of 1.05 appears as 1.0.
  platform::Ref<platform::ui::Slider> sldCharacteristic;
  platform::Ref<PendulumView> pendulumView;
  // The meter's fill has a good and a bad picture only, while emblem and caption also have a
  // hybrid one: a hybrid outcome raises neither meter. The sprites are shared and const, so the
  // view keeps them alive but cannot alter them.
  std::shared_ptr<const platform::ui::Sprite> sldFillGoodIcon;
  std::shared_ptr<const platform::ui::Sprite> sldFillBadIcon;
  std::shared_ptr<const platform::ui::Sprite> goodCharacteristicIcon;
  std::shared_ptr<const platform::ui::Sprite> badCharacteristicIcon;
  std::shared_ptr<const platform::ui::Sprite> hybridCharacteristicIcon;
  std::shared_ptr<const platform::ui::Sprite> goodTextCharacteristicIcon;
  std::shared_ptr<const platform::ui::Sprite> badTextCharacteristicIcon;
  std::shared_ptr<const platform::ui::Sprite> hybridTextCharacteristicIcon;
  platform::Ref<platform::ui::Button> btnReplay;
  platform::Ref<platform::ui::Button> btnClaimReward;
  platform::Ref<platform::ui::Button> btnClose;
  // May be unset; Update then does nothing.
  platform::Ref<platform::ui::Image> HighLight;

  void Update() override;
};
// Fields are listed by name, so renaming or removing one above means changing this list too.
REFLECT_DERIVED(LevelCompleteScreenView, screenflow::BaseView, imgCharacteristic,
                imgTextCharacteristic, txtReward, sldCharacteristic, pendulumView, sldFillGoodIcon,
                sldFillBadIcon, goodCharacteristicIcon, badCharacteristicIcon,
                hybridCharacteristicIcon, goodTextCharacteristicIcon, badTextCharacteristicIcon,
                hybridTextCharacteristicIcon, btnReplay, btnClaimReward, btnClose, HighLight);

}  // namespace game_screens::level_complete
