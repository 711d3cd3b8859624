/*
 * Holds the widget references of one quest row and no logic of its own; the item presenter fills
 * them and skips the ones left unset.
 */
#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/i_ui_view.hpp"

namespace metagame_screens {

// One quest of the quest popup's list.
class TavexQuestListItemView : public platform::Component, public screenflow::IUIView {
 public:
  platform::Ref<platform::ui::Image> ImgReward;
  platform::Ref<platform::ui::Text> TxtReward;
  platform::Ref<platform::ui::Text> TxtName;
  platform::Ref<platform::ui::Text> TxtDesc;
  // Reads "Completed", a count such as "3/10", or nothing before the quest starts.
  platform::Ref<platform::ui::Text> TxtProgress;
  platform::Ref<platform::ui::Slider> SldProgress;
  platform::Ref<platform::ui::Button> BtnGo;
  platform::Ref<platform::ui::Button> BtnClaim;
  // Active while the status is exactly NotCompleted.
  std::vector<platform::Ref<platform::GameObject>> NormalObjects;
  // Active while the reward waits to be collected.
  std::vector<platform::Ref<platform::GameObject>> CompletedObjects;
  // Active once the Collected flag is set, or as soon as a claim begins.
  std::vector<platform::Ref<platform::GameObject>> CollectedObjects;
};
REFLECT(TavexQuestListItemView, ImgReward, TxtReward, TxtName, TxtDesc, TxtProgress, SldProgress,
        BtnGo, BtnClaim, NormalObjects, CompletedObjects, CollectedObjects);

}  // namespace metagame_screens
