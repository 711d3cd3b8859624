#pragma once

#include <optional>

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace metagame_screens {

// One reward of a day cell: its icon, amount and lock.
class TavexDailyRewardItemView final : public screenflow::TViewMono {
 public:
  platform::Ref<platform::GameObject> objReward;
  platform::Ref<platform::ui::Image> imgReward;
  platform::Ref<platform::ui::Text> txtValue;
  platform::Ref<platform::GameObject> objLock;

  // Moves and sizes the reward's rectangle, each only when given.
  void UpdateIconRectTransform(std::optional<platform::Vector2> position,
                               std::optional<platform::Vector2> size) {
    auto* rect =
        objReward ? dynamic_cast<platform::RectTransform*>(&objReward->GetTransform()) : nullptr;
    if (rect == nullptr) return;
    if (position) rect->SetAnchoredPosition(*position);
    if (size) rect->SetSizeDelta(*size);
  }
};
REFLECT(TavexDailyRewardItemView, objReward, imgReward, txtValue, objLock);

}  // namespace metagame_screens
