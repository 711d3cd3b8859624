#pragma once

#include <vector>

#include "game_screens/ui_delay_appear.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/ref.hpp"
#include "screenflow/views/base_view.hpp"

namespace game_screens {

// The base of the game's views: after each opening its delayed elements fade in, after each
// closing they fade out; the game states can switch the whole view's input off and on.
class UIBaseView : public screenflow::BaseView {
 public:
  platform::Task<> Open() override;
  platform::Task<> Close() override;
  void BlockRaycast(bool blockRaycast);

 protected:
  // Collects the delayed elements under the view's active children, once.
  void AwakeEnvoEvent() override;

 private:
  std::vector<platform::Ref<UIDelayAppear>> uiDelayAppears;
};
REFLECT_DERIVED(UIBaseView, screenflow::BaseView);

}  // namespace game_screens
