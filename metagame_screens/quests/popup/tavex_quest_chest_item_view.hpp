#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame_screens/quests/quest_status.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/animation/animator.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"

namespace metagame_screens {

class TavexQuestController;

struct TavexQuestChestItemModel {
  std::shared_ptr<TavexQuestController> Quest;
};

// A milestone of the quest popup's chest strip: its reward, shaking while it can be claimed,
// ticked once collected; a tap claims it.
class TavexQuestChestItemView : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  // The quest needs at least one reward (std::out_of_range).
  void BindData(TavexQuestChestItemModel model);
  void SetStatus(QuestStatus status);
  void OnClick();

  platform::Ref<platform::ui::Button> btn;
  platform::Ref<platform::ui::Image> img;
  platform::Ref<platform::ui::Text> txt;
  // The shake loop: runs while the milestone can be claimed.
  platform::Ref<platform::media::Animator> animShake;
  platform::Ref<platform::GameObject> tick;
  TavexQuestChestItemModel Model;

 private:
  std::shared_ptr<framework::IGameAssets> gameAssets_;
};
REFLECT(TavexQuestChestItemView, btn, img, txt, animShake, tick);

}  // namespace metagame_screens
