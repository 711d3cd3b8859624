#pragma once

#include <memory>
#include <vector>

#include "framework/pools/object_pool_manager.hpp"
#include "metagame_screens/quests/popup/tavex_quest_chest_item_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/slider.hpp"

namespace metagame_screens {

struct TavexQuestChestModel {
  std::vector<std::shared_ptr<TavexQuestController>> Quests;
};

// The popup's strip of milestone quests (tagged "Chest") with one bar for all of them; hidden when
// the tab has none.
class TavexQuestChestView : public platform::Component {
 public:
  void Awake() override;
  void BindData();
  // Gives every spawned milestone back to the pool.
  void Dispose();

  platform::Ref<platform::Transform> itemViewContainer;
  platform::Ref<TavexQuestChestItemView> itemViewPrefab;
  platform::Ref<platform::ui::Slider> sld;
  TavexQuestChestModel Model;

 private:
  std::shared_ptr<framework::ObjectPoolManager> objectPoolManager_;
};
REFLECT(TavexQuestChestView, itemViewContainer, itemViewPrefab, sld);

}  // namespace metagame_screens
