#pragma once

#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/messaging/subscription.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace game_screens::running {

// The running event's head-up display: the speed as a number and a bar, the hand hint that
// replays half a second after each run of it, and the touch hint that the first touch hides.
class RunningBrambletScreenView final : public screenflow::BaseView {
 public:
  static constexpr double HandReplayDelay = 0.5;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  platform::Ref<platform::ui::Text> txtSpeed;
  platform::Ref<platform::ui::Image> imgFill;
  platform::Ref<platform::media::Director> Hand;
  platform::Ref<platform::GameObject> TutArea;
  platform::Ref<platform::GameObject> RunningSlider;

 private:
  platform::Task<> ReplayHand();

  platform::messaging::Subscription handStopped_;
};
REFLECT_DERIVED(RunningBrambletScreenView, screenflow::BaseView, txtSpeed, imgFill, Hand, TutArea,
                RunningSlider);

}  // namespace game_screens::running
