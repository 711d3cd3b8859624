#pragma once

#include "game_screens/transition/base_overlay_ui_view.hpp"
#include "game_screens/transition/i_transition_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/views/ui_screen_transition.hpp"

namespace game_screens::transition {

// A full-screen cover: its intro and outro play through the UIScreenTransition on its object;
// the two delays run on unscaled time.
class BaseTransitionView : public BaseOverlayUIView, public ITransitionView {
 public:
  platform::Task<> Show() override;
  platform::Task<> Hide() override;
  platform::Task<> WaitToShowCompleted() override;
  platform::Task<> WaitToHide() override;

  // A view without a transition set takes the one on its object.
  void Awake() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<BaseTransitionView>);

  float delayHideTransition = 0.25f;
  float delayShowCompletedTransition = 0.25f;
  platform::Ref<screenflow::UIScreenTransition> transition;
};
REFLECT(BaseTransitionView, delayHideTransition, delayShowCompletedTransition, transition);

}  // namespace game_screens::transition
